/*
 * Checks where a picture comes from when it is asked for by URL: memory, a file in the data folder
 * or the network. Get turns each answer into a text such as "download 3", where the number is the
 * picture's width, so serving different widths shows which copy was used. Restart drops what is
 * held in memory but leaves the files.
 */
#include "Module/Server/Scripts/WebTextureCache.h"

#include "Engine/Storage/DataFolder.h"
#include "Module/Server/Scripts/ServerManager.h"
#include "Support/GameTest.h"
#include "Support/LocalServer.h"

namespace Brelo::Module::Server {
namespace {

class WebTextureCacheTest : public GameTest {
protected:
    static std::string Png(int width) {
        Image(width, 2, {255, 0, 0, 255}).SavePng(DataFolder::Path() / "scratch");
        const std::string bytes = DataFolder::Read("scratch").value();
        DataFolder::Remove("scratch");
        return bytes;
    }
    void Settle() {
        // Two rounds, because a failed sprite download is tried once more after its first answer.
        for (int download = 0; download < 2; ++download) {
            Step(2);
            StepUntilAnswered();
        }
        Step(2);
    }
    // "download 3" or "cache 3" for a picture 3 pixels wide, and 0 for none.
    std::string Get(const std::string& url) {
        std::string answers;
        const auto note = [&](bool cached, Asset<Texture> texture) {
            answers += fmt::format("{} {}", cached ? "cache" : "download", texture ? texture->Width() : 0);
        };
        WebTextureCache::Instance().GetTexture(url, {this, note});
        // A cached answer arrives during the call. A download comes later and has to finish here,
        // while the callback's reference to answers is still valid.
        if (!answers.starts_with("cache")) Settle();
        return answers;
    }

    LocalServer server;
};

TEST_F(WebTextureCacheTest, NamesNeverLeaveTheDataFolder) {
    // The name is what follows the last slash, query included. It is empty, so that no file is
    // kept, where there is no slash or no .png name, or where a backslash or line break occurs.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/a/pic.png", "pic.png"},
        {"http://h/pic.png?v=2", "pic.png?v=2"},
        {"http://h/pic.jpg", ""},
        {"pic.png", ""},
        {"http://h/a.png/../../.bashrc", ""},
        {"http://h/..\\a.png", ""},
        {"http://h/a.png\n", ""},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(WebTextureCache::GetImageName(url), name) << url;
}

TEST_F(WebTextureCacheTest, AFileLastsAcrossRunsAndAPictureWithoutANameOnlyThroughThisOne) {
    for (const char* path : {"/a.png", "/b.jpg"}) {
        server.Answer(path, {Png(3)});
        EXPECT_EQ(Get(server.Url(path)), "download 3");
        server.Answer(path, {Png(5)});
        EXPECT_EQ(Get(server.Url(path)), "cache 3");
    }
    Restart();
    EXPECT_EQ(Get(server.Url("/a.png")), "cache 3");
    EXPECT_EQ(Get(server.Url("/b.jpg")), "download 5");
    EXPECT_EQ(Get(""), "cache 0");

    Restart();
    DataFolder::Write("a.png", "damaged");
    EXPECT_EQ(Get(server.Url("/a.png")), "download 5");
}

TEST_F(WebTextureCacheTest, WhatIsNoFitPictureIsAFailedDownloadAndIsNotKept) {
    // The 404 carries a good picture. The last two are one pixel too wide and padded past the byte
    // limit.
    const LocalServer::Reply failures[] = {
        {Png(3), 404},
        {"<html>"},
        {Png(3).substr(0, 40)},
        {Png(WebTextureCache::kMaxSide + 1)},
        {Png(3) + std::string(WebTextureCache::kMaxBytes, ' ')},
    };
    for (const LocalServer::Reply& failure : failures) {
        server.Answer("/a.png", failure);
        EXPECT_EQ(Get(server.Url("/a.png")), "download 0");
        EXPECT_FALSE(DataFolder::Exists("a.png"));
    }
    // A real picture lies at this path, so it is the scheme that makes the download fail.
    DataFolder::Write("local", Png(3));
    EXPECT_EQ(Get("file://" + (DataFolder::Path() / "local").string()), "download 0");
}

TEST_F(WebTextureCacheTest, ASpriteIsFetchedOnceAndAFailingOneTwice) {
    server.Answer("/a.png", {Png(300)});
    std::vector<float> widths;
    const auto note = [&](Asset<Sprite> sprite) { widths.push_back(sprite ? sprite->Size().x : 0); };
    for (const char* path : {"/a.png", "/missing.png"}) {
        ServerManager::Instance().DownloadSprite(server.Url(path), {this, note});
        Settle();
    }
    // At 100 pixels to the unit, 300 pixels make 3; the 0 stands for no sprite.
    EXPECT_THAT(widths, testing::ElementsAre(3, 0));
    EXPECT_EQ(server.Requests().size(), 3);
}

}  // namespace
}  // namespace Brelo::Module::Server
