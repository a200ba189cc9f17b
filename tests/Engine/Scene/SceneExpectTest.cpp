#include <fstream>
#include <thread>

#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/PageDecoder.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Support/PictureTest.h"

namespace Engine {
namespace {

// A scene on its way decodes the pages of the skins that its rigs are dressed in, which no sprite of its data names.
class SceneExpectTest : public PictureTest {
protected:
    SceneExpectTest() {
        Image(64, 32, Pixel{200, 120, 40, 255}).SavePng(folder.Path() / "pup.0.png");
        Image(16, 16, Pixel{40, 120, 200, 255}).SavePng(folder.Path() / "pup.1.png");
        for (const std::string skin : {"green", "blue"}) {
            std::ofstream(folder.Path() / ("pup." + skin + ".atlas.json"))
                << R"({"pages": [{"file": "pup.)" << (skin == "green" ? 0 : 1) << R"(.png", "width": )"
                << (skin == "green" ? "64, \"height\": 32" : "16, \"height\": 16")
                << R"(}], "sprites": {"body/body": {"page": 0, "rect": [0, 0, 16, 16], "pivot": [8, 8], "density": 1}}})";
        }
        std::ofstream(folder.Path() / "Kennel.scene.yaml") << R"(objects:
- {name: camera, Camera: }
- {name: pup, active: false, SkeletonAnimation: {rig: pup, skin: green}})";
        Content::AddRoot(folder.Path());
        // Until something has painted, nothing is decoded ahead.
        OpenObjects("- {name: camera, Camera: }");
        Look();
    }

    TemporaryFolder folder;
};

TEST_F(SceneExpectTest, DecodesThePagesOfItsRigsSkinsAhead) {
    PageDecoder& decoder = World::Get<PageDecoder>();
    Scenes::Expect("Kennel");
    // Once its pages are under way the scene holds the atlas, so that this finds the same one.
    for (int tries = 0; tries < 5000 && decoder.HeldBytes() == 0; ++tries) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Texture& worn = *LoadAsset<Atlas>("pup.green")->Find("body/body")->texture;
    for (int tries = 0; tries < 5000 && !decoder.IsDecoded(worn); ++tries) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(decoder.IsDecoded(worn));
    // Only the skin it wears.
    EXPECT_FALSE(decoder.IsDecoded(*LoadAsset<Atlas>("pup.blue")->Find("body/body")->texture));
}

}  // namespace
}  // namespace Engine
