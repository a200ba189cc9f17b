/*
 * Keeps rendered pictures, their opaque areas and finished pages in one folder, so that each is
 * made only when no usable file is found. The caller supplies the key or name, and a file found
 * under it is taken to match. Facts, Pixels and OpaqueArea all fall back on Render, which stores
 * what it draws.
 */
#include "PictureCache.h"

#include <fstream>

#include "Compression.h"

namespace Bake {
namespace {

// A stored picture is its facts and then its compressed pixels.
using Header = std::array<char, sizeof(PictureFacts)>;

PictureFacts FactsOf(const Picture& picture) {
    return {picture.width, picture.height, picture.origin.x, picture.origin.y,
            std::hash<std::string_view>()(picture.Bytes()) + picture.width};
}

std::optional<PictureFacts> ReadFacts(const fs::path& file) {
    Header header;
    // A file too short to hold the facts counts as absent.
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
    return std::bit_cast<PictureFacts>(header);
}

}  // namespace

PictureCache::PictureCache(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::days(30);
    // The marker's time limits the sweep to once in thirty days. If it is missing, last_write_time
    // reports the earliest time there is, so the sweep runs.
    const fs::path swept = _folder / "swept";
    std::error_code error;
    if (fs::last_write_time(swept, error) > oldest) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
        const bool isOurs = entry.path().extension() == ".picture" || entry.path().extension() == ".page" ||
                            entry.path().extension() == ".opaque";
        // A file whose time cannot be read, perhaps because another bake has just removed it, is
        // passed over.
        if (isOurs && entry.last_write_time(error) < oldest && !error) fs::remove(entry, error);
    }
    WriteFile(swept, "");
}

// Reads only the head of the file, without inflating any pixels.
PictureFacts PictureCache::Facts(const Recipe& recipe, const std::string& key) {
    const std::optional<PictureFacts> facts = ReadFacts(_folder / (key + ".picture"));
    return facts ? *facts : FactsOf(Render(recipe, key));
}

Picture PictureCache::Pixels(const Recipe& recipe, const std::string& key) {
    const fs::path file = _folder / (key + ".picture");
    if (const std::optional<PictureFacts> facts = ReadFacts(file)) {
        Picture picture{facts->width, facts->height, {facts->originX, facts->originY}};
        picture.pixels.resize(picture.width * picture.height);
        // If the stream does not fill the pixels exactly, the picture is rendered anew and the
        // file replaced.
        if (Decompress(ReadFile(file).substr(sizeof(Header)), picture.pixels.data(), picture.Bytes().size())) {
            return picture;
        }
    }
    return Render(recipe, key);
}

Engine::PixelRect PictureCache::OpaqueArea(const Recipe& recipe, const std::string& key) {
    const fs::path file = _folder / (key + ".opaque");
    Engine::PixelRect area;
    // Fewer than four readable numbers lead to a new search.
    if (std::ifstream(file) >> area.x >> area.y >> area.width >> area.height) return area;
    area = Pixels(recipe, key).OpaqueArea();
    WriteFile(file, fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height));
    return area;
}

Picture PictureCache::Render(const Recipe& recipe, const std::string& key) {
    ++_renderCount;
    Picture picture = Picture::Render(recipe);
    const auto header = std::bit_cast<Header>(FactsOf(picture));
    WriteFile(_folder / (key + ".picture"), std::string(header.data(), header.size()) + Compress(picture.Bytes(), 1));
    return picture;
}

std::string PictureCache::Page(const std::string& name, const std::function<Picture()>& compose) {
    const fs::path file = _folder / (name + ".page");
    // compose runs only when there is no such page, so the name has to change whenever the content
    // would.
    if (fs::exists(file)) return ReadFile(file);
    std::string png = EncodePng(compose());
    WriteFile(file, png);
    return png;
}

}  // namespace Bake
