// Every shipped content file loads, and damaged copies of them fail with an error that names the copy. CI tries a
// seeded sample; CORVANE_CONTENT_SAMPLES=2000 tries that many.

#include "Game.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/content/TreeReader.h"
#include "engine/core/Errors.h"
#include "engine/render/Sprite.h"
#include "robustness/GameProbe.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>

using namespace Testing;
using namespace testing;

namespace {

const std::filesystem::path& ShippedFolder() {
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    return folder;
}

/// Content paths of the files that load by themselves; shader sources come in through their shaders.
std::vector<std::string> ShippedFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedFolder())) {
        if (entry.is_regular_file() && entry.path().extension() != ".glsl") {
            files.push_back(entry.path().lexically_relative(ShippedFolder()).generic_string());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string ReadShipped(const std::string& path) {
    return (std::ostringstream() << std::ifstream(ShippedFolder() / path, std::ios::binary).rdbuf()).str();
}

/// Loads the file as what it holds: a scene, an asset, a sprite, a sound or a template.
void Load(const std::string& path, std::string_view text) {
    if (path.ends_with(".svg")) {
        Engine::Content::Load<Engine::Sprite>(path);
    } else if (path.ends_with(".wav")) {
        Engine::Content::Load<Engine::AudioClip>(path);
    } else if (path.find("scenes/") != std::string::npos) {
        Engine::TreeReader::ReadScene(path);
    } else if (text.find("\"type\"") != std::string_view::npos &&
               nlohmann::json::parse(text, nullptr, false).contains("type")) {
        Engine::Content::Load(path, Engine::TypeOf<Engine::Asset>());
    } else {
        Engine::Content::LoadTemplate(path);
    }
}

class ContentFiles : public Test {
protected:
    Harness engine{{.registerTypes = Game::RegisterTypes}};
};

TEST_F(ContentFiles, EveryShippedFileLoads) {
    const std::vector<std::string> files = ShippedFiles();
    ASSERT_THAT(files, SizeIs(Gt(50)));
    // Each in a run of its own, since a picture serves as a sprite or as a texture, whichever its first user asks.
    for (const std::string& path : files) {
        EXPECT_NO_THROW(Load(path, ReadShipped(path))) << path;
        engine.Restart();
    }
}

/// Spoils a file in one of four ways, the last two only for JSON.
class Damage {
public:
    explicit Damage(std::uint64_t seed) : _random(seed) {}

    std::string operator()(const std::string& path, std::string text, std::string& how) {
        const bool json = path.ends_with(".json");
        switch (Below(json ? 4 : 2)) {
        case 0: {
            const std::size_t length = Below(text.size());
            how = fmt::format("cut to {} bytes", length);
            return text.substr(0, length);
        }
        case 1: {
            const int flips = 1 + static_cast<int>(Below(4));
            how = fmt::format("{} bytes flipped", flips);
            for (int flip = 0; flip < flips && !text.empty(); ++flip) {
                text[Below(text.size())] ^= static_cast<char>(1 + Below(255));
            }
            return text;
        }
        default: {
            nlohmann::ordered_json tree = nlohmann::ordered_json::parse(text);
            nlohmann::ordered_json* value = AnyValue(tree);
            if (!value) {
                how = "left whole";
                return text;
            }
            const bool remove = Below(2) == 0;
            how = remove ? "a key removed" : "a value of another type";
            if (remove) {
                _parent->erase(_key);
            } else {
                *value = value->is_string()   ? nlohmann::ordered_json(12.5)
                         : value->is_number() ? nlohmann::ordered_json("text")
                         : value->is_array()  ? nlohmann::ordered_json::object()
                                              : nlohmann::ordered_json::array({1, "two", nullptr});
            }
            return tree.dump(1);
        }
        }
    }

private:
    std::size_t Below(std::size_t count) {
        return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
    }

    /// Some member of some object in the tree, with its object and key kept for a removal.
    nlohmann::ordered_json* AnyValue(nlohmann::ordered_json& tree) {
        std::vector<std::pair<nlohmann::ordered_json*, std::string>> members;
        const std::function<void(nlohmann::ordered_json&)> collect = [&](nlohmann::ordered_json& node) {
            if (node.is_object()) {
                for (auto& [key, value] : node.items()) {
                    members.emplace_back(&node, key);
                    collect(value);
                }
            } else if (node.is_array()) {
                for (auto& value : node) {
                    collect(value);
                }
            }
        };
        collect(tree);
        if (members.empty()) {
            return nullptr;
        }
        std::tie(_parent, _key) = members[Below(members.size())];
        return &(*_parent)[_key];
    }

    std::mt19937_64 _random;
    nlohmann::ordered_json* _parent = nullptr;
    std::string _key;
};

TEST_F(ContentFiles, ADamagedCopyLoadsOrFailsNamingItself) {
    const std::vector<std::string> files = ShippedFiles();
    const int samples = LongFormCount("CORVANE_CONTENT_SAMPLES", 150);
    Damage damage(10);
    std::mt19937_64 pick(20);
    for (int sample = 0; sample < samples; ++sample) {
        const std::string& original = files[pick() % files.size()];
        // References in the copy still lead to the sound originals.
        const std::string copy = fmt::format("damaged/{}/{}", sample, original);
        std::string how;
        const std::string text = damage(original, ReadShipped(original), how);
        engine.WriteContent(copy, text);
        try {
            Load(copy, text);
        } catch (const Engine::ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(copy)) << how;
        } catch (const std::exception& error) {
            ADD_FAILURE() << copy << ", " << how << ": not a content error: " << error.what();
        }
        for (const std::string& logged : engine.TakeErrors()) {
            EXPECT_THAT(logged, HasSubstr(copy)) << how;
        }
    }
}

} // namespace
