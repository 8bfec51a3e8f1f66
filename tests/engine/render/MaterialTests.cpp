/*
 * Checks how a material's fields, keywords and inputs decide the colour of a pixel, and how shader
 * errors surface. Tests put squares on the stage, or write a small shader into the content folder
 * and load it, then compare one pixel with a blend worked out by hand. Shader problems are met at
 * different moments: a missing source when loading, broken code when the variant is first needed.
 */
#include "Stage.h"
#include "engine/content/Content.h"
#include "engine/render/materials/ShaderCollection.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view Fading =
    R"("renderQueue": 3000, "inputs": {"floats": {"_SrcBlend": 5, "_DstBlend": 10, "_ZWrite": 0}})";

class Materials : public Stage {
protected:
    // Writes the description and its source; call it before loading "Own.json". The vertex half is
    // fixed and `pixelCode` fills the other. Doubled braces are literal ones to fmt, while those
    // within `pixelCode` need no doubling, as arguments are not parsed.
    void WriteShader(std::string_view pixelCode) const {
        engine.WriteContent("Own.json", R"({"type": "Shader", "source": "Own.glsl",
            "defaults": {"floats": {"_Red": 0.25}}})");
        engine.WriteContent("Own.glsl", fmt::format("#ifdef VERTEX\nvoid main() {{ gl_Position = ClipPosition(); }}\n"
                                                    "#else\n{}\n#endif\n",
                                                    pixelCode));
    }
};

TEST_F(Materials, BlendAsTheirFactorsAndKeywordsSay) {
    // Alpha 0x40 is a quarter, over blue. Without fields it is ignored. Fading gives 64 red and
    // leaves 191 blue, the alpha test drops the pixel, premultiplying in the shader equals fading,
    // and the last case adds red while blue stays at 255.
    const struct {
        std::string_view fields;
        Color32 expected;
    } cases[] = {
        {"", {255, 0, 0}},
        {Fading, {64, 0, 191}},
        {R"("keywords": ["_ALPHATEST_ON"])", {0, 0, 255}},
        {R"("keywords": ["_ALPHAPREMULTIPLY_ON"], "inputs": {"floats": {"_DstBlend": 10}})", {64, 0, 191}},
        {R"("inputs": {"floats": {"_SrcBlend": 5, "_DstBlend": 1}})", {64, 0, 255}},
    };
    camera->SetBackgroundColor({0, 0, 1});
    for (const auto& [fields, expected] : cases) {
        const Handle<MeshRenderer> square = AddSquare(Vec3(0), "#FF000040", fields);
        EXPECT_THAT(Seen(), IsRgb(expected.r, expected.g, expected.b)) << fields;
        // Takes the square off the stage so that it cannot show through the next case.
        square->SetEnabled(false);
    }
}

TEST_F(Materials, TransparentOnesGoBackToFrontUnlessAnOrderOrAQueueSaysOtherwise) {
    const Handle<MeshRenderer> near = AddSquare({0, 0, 0}, "#FF000080", Fading);
    const Handle<MeshRenderer> far = AddSquare({0, 0, 1}, "#00FF0080", Fading);
    // Both are half opaque. Green first gives 128, and red over it halves that: (128, 64, 0).
    EXPECT_THAT(Seen(), IsRgb(128, 64, 0));
    // The far one now comes last, which swaps the shares. The later queue set below outranks this
    // order again.
    far->SetSortingOrder(1);
    EXPECT_THAT(Seen(), IsRgb(64, 128, 0));
    near->SharedMaterial()->SetRenderQueue(3001);
    EXPECT_THAT(Seen(), IsRgb(128, 64, 0));
}

TEST_F(Materials, AnInputIsTheirOwnOrElseGlobalOrElseTheShadersDefault) {
    WriteShader("uniform float _Red; uniform vec4 _Extra; uniform sampler2D _Input;"
                "void main() { Output(vec4(_Red, _Extra.y, texture(_Input, vec2(0.5)).b, 1.0)); }");
    const Handle<Material> material = AddSquare(Vec3(0), "#FFFFFF")->SharedMaterial();
    material->SetShader(Content::Load<Shader>("Own.json"));
    // The shader's default 0.25 gives 64. With no value anywhere, the vector reads as zero and the
    // texture as white.
    EXPECT_THAT(Seen(), IsRgb(64, 0, 255));

    ShaderInputs::Global().floats["_Red"] = 0.5F;
    ShaderInputs::Global().vectors["_Extra"] = {0, 1, 0, 0};
    ShaderInputs::Global().textures["_Input"] = Texture::Create("Dim", 1, 1, PixelFormat::Rgba8, {0, 0, 40, 255});
    EXPECT_THAT(Seen(), IsRgb(128, 255, 40));

    // The material's own values beat the global ones, while the texture, set only globally, still
    // gives 40. The copy's change must not reach the original.
    material->SetFloat("_Red", 1);
    material->SetColor("_Extra", Colors::Black);
    Assets::Copy(material)->SetFloat("_Red", 0);
    EXPECT_THAT(Seen(), IsRgb(255, 0, 40));
}

TEST_F(Materials, AMissingOrBrokenShaderIsOneErrorThatNamesItsFile) {
    engine.WriteContent("Lost.json", R"({"type": "Shader", "source": "Lost.glsl"})");
    EXPECT_THAT([] { Content::Load<Shader>("Lost.json"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Lost.glsl")));

    WriteShader("nonsense");
    // Loading succeeds, since the code is compiled later. The object is then left out while its
    // neighbour still draws, and two looks report one error.
    AddSquare({-3, 0, 0}, "#FFFFFF")->SharedMaterial()->SetShader(Content::Load<Shader>("Own.json"));
    AddSquare({3, 0, 0}, "#FF0000");
    EXPECT_THAT(Seen(-3), IsRgb(0, 0, 0));
    EXPECT_THAT(Seen(3), IsRgb(255, 0, 0));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Own.glsl")));
}

TEST_F(Materials, WarmingUpCompilesVariantsThatNothingShows) {
    WriteShader("#ifdef BROKEN\nnonsense\n#endif\nvoid main() { Output(vec4(1.0)); }");
    engine.WriteContent("Both.json", R"({"type": "ShaderCollection",
        "variants": [{"shader": "Own.json"}, {"shader": "Own.json", "keywords": ["BROKEN"]}]})");
    const auto collection = Content::Load<ShaderCollection>("Both.json");
    EXPECT_EQ(collection->ShaderCount(), 1);
    // Two variants of one shader: the keyword is defined as a macro, which lets the nonsense into
    // the second.
    EXPECT_EQ(collection->VariantCount(), 2);

    collection->WarmUp();
    Content::Load<ShaderCollection>("shaders/WarmUp.json")->WarmUp();
    // A variant that fails still counts as dealt with.
    EXPECT_TRUE(collection->IsWarmedUp());
    EXPECT_THAT(engine.Capture().At(0, 0), IsRgb(0, 0, 0));
    // No square uses the shader, so this error can come from the warming up alone. It also shows
    // that the collection in shaders/WarmUp.json compiles without one.
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Own.glsl")));
}

} // namespace
