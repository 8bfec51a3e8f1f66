# The font comes from the system. The executable finds it beside itself, as the content file "fonts/Lato-Black.ttf".
find_file(CORVANE_FONT Lato-Black.ttf REQUIRED
          PATH_SUFFIXES share/fonts/truetype/lato share/fonts/lato share/fonts/lato-fonts share/fonts/TTF)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
file(COPY_FILE ${CORVANE_FONT} ${PROJECT_BINARY_DIR}/fonts/Lato-Black.ttf ONLY_IF_DIFFERENT)
