# The font comes from the system. The build copies it into "system", a content folder beside the executable; an
# installed game has it among the rest of its content.
find_file(CORVANE_FONT Lato-Black.ttf REQUIRED
          PATH_SUFFIXES share/fonts/truetype/lato share/fonts/lato share/fonts/lato-fonts share/fonts/TTF)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/system/fonts)
file(COPY_FILE ${CORVANE_FONT} ${PROJECT_BINARY_DIR}/system/fonts/Lato-Black.ttf ONLY_IF_DIFFERENT)
install(DIRECTORY ${PROJECT_BINARY_DIR}/system/fonts DESTINATION share/corvane/content)
