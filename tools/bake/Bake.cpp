#include "Bake.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "Compression.h"
#include "Engine/Content/Fields.h"
#include "Engine/Content/Store.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Skeleton/RigData.h"
#include "Packer.h"
#include "Plan.h"

namespace Bake {
namespace {

using Json = nlohmann::json;

// Says what the output was last baked from. It changes whenever the content does, which the build watches for.
constexpr const char* kStamp = ".baked";
// Where the pages lie in the store. A folder of this name, as earlier bakes left it, or a store marks a folder as one
// that the bake may clear.
constexpr const char* kPageFolder = "Pages";
// What pictures and clips are made from stays behind.
constexpr std::string_view kSourceEndings[] = {".svg", ".abc", ".recipes.yaml", ".script.yaml", ".voices.yaml", ".md"};

fs::path UserCache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "vetaria-bake";
    const char* home = std::getenv("HOME");
    return (home && fs::is_directory(home) ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "vetaria-bake";
}

std::set<std::string> ListFiles(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(folder));
    }
    return names;
}

std::string Describe(const fs::path& file) {
    return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                       fs::last_write_time(file).time_since_epoch().count());
}

class Baker {
public:
    Baker(const Folders& folders, std::set<std::string> files)
        : _folders(folders),
          _files(std::move(files)),
          _sources(folders.content),
          _plan(_sources),
          _cache(folders.cache.empty() ? UserCache() : folders.cache) {}

    Outcome Run() {
        for (const std::string& file : _files) Attempt([&] { Mirror(file); });
        for (const std::string& path : Paths(SvgSheet::kAtlasEnding)) Attempt([&] { _plan.AddAtlas(path); });
        PlanRigs();
        RenderPictures();
        SeparateOwnPictures();
        MakePages();
        for (const auto& [path, sprites] : _plan.atlases) Attempt([&] { WriteManifest(path, sprites); });
        Attempt([&] { WriteStore(Engine::Store::Pack(_stored)); });
        for (const std::string& file : ListFiles(_folders.output)) {
            if (file != Engine::Store::kFileName) fs::remove(_folders.output / file);
        }
        RemoveEmptyFolders(_folders.output);
        return {_errors, _cache.RenderCount()};
    }

private:
    struct Page {
        std::string name;
        PageLayout layout;
        // By the layout's indices.
        std::vector<const PlannedPicture*> pictures;

        std::string File() const { return fmt::format("{}/{}.png", kPageFolder, name); }
    };
    struct Placed {
        const Page* page;
        glm::ivec2 corner;
    };

    void Attempt(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            const std::scoped_lock lock(_errorMutex);
            _errors.insert(error.what());
        }
    }

    void RunAll(const std::vector<std::function<void()>>& jobs) {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t job; (job = next++) < jobs.size();) Attempt(jobs[job]);
            });
        }
    }

    std::vector<std::string> Paths(std::string_view ending) const {
        std::vector<std::string> paths;
        for (const std::string& file : _files) {
            if (file.ends_with(ending)) paths.push_back(file.substr(0, file.size() - ending.size()));
        }
        return paths;
    }

    // Everything the game reads goes into the one store.
    void Write(const std::string& file, std::string bytes) {
        const std::scoped_lock lock(_storedMutex);
        _stored[file] = std::move(bytes);
    }

    void WriteStore(const std::string& bytes) {
        const fs::path target = _folders.output / Engine::Store::kFileName;
        if (!fs::exists(target) || ReadFile(target) != bytes) WriteFile(target, bytes);
    }

    static void RemoveEmptyFolders(const fs::path& folder) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (!entry.is_directory()) continue;
            RemoveEmptyFolders(entry.path());
            if (fs::is_empty(entry.path())) fs::remove(entry.path());
        }
    }

    void Mirror(const std::string& file) {
        if (std::ranges::any_of(kSourceEndings, [&](auto ending) { return file.ends_with(ending); })) return;
        Write(file, ReadFile(_folders.content / file));
    }

    void PlanRigs() {
        std::vector<std::string> drawn;
        std::set<std::string> extended;
        for (const std::string& path : Paths(Engine::Rig::kEnding)) {
            Attempt([&] {
                Engine::RigSource source = _sources.RigSource(path);
                if (!source.art.empty()) drawn.push_back(path);
                source.paths.erase(path);
                extended.merge(source.paths);
            });
        }
        for (const std::string& path : drawn) {
            try {
                _plan.AddRig(path);
                Write(path + std::string(Engine::RigData::kBakedEnding),
                      Json{{"pivots", _sources.Rig(path).pivots}}.dump());
            } catch (const Engine::ContentError& error) {
                // A rig that others extend need not stand alone; if it is truly broken, so are they.
                if (!extended.contains(path)) _errors.insert(fmt::format("{} (in {})", error.what(), path));
            }
        }
    }

    void RenderPictures() {
        std::vector<std::function<void()>> jobs;
        for (auto& entry : _plan.pictures) {
            jobs.push_back([this, &picture = entry.second] {
                Engine::Detail::Blame(picture.source,
                                      [&] { picture.facts = _cache.Facts(picture.recipe, picture.key); });
            });
        }
        RunAll(jobs);
    }

    // What only one rig of a character shows goes on a page of its own, which the others then need not load.
    void SeparateOwnPictures() {
        std::map<std::pair<std::string, size_t>, std::set<std::string>> users;
        for (const auto& [path, sprites] : _plan.atlases) {
            for (const PlannedSprite& sprite : sprites)
                users[{sprite.group, sprite.picture->facts.pixelHash}].insert(path);
        }
        for (auto& [path, sprites] : _plan.atlases) {
            for (PlannedSprite& sprite : sprites) {
                if (users[{sprite.group, sprite.picture->facts.pixelHash}].size() == 1) sprite.group += " " + path;
            }
        }
    }

    void MakePages() {
        std::map<std::string, std::map<size_t, const PlannedPicture*>> groups;
        for (const auto& [path, sprites] : _plan.atlases) {
            for (const PlannedSprite& sprite : sprites) {
                const PictureFacts& facts = sprite.picture->facts;
                if (facts.width > 0) groups[sprite.group].emplace(facts.pixelHash, sprite.picture);
            }
        }
        for (const auto& [group, members] : groups) PackGroup(group, members);

        // A page is named by what it holds, so one that the last bake stored is the same, whatever the cache has lost.
        std::unique_ptr<Engine::Store> last;
        if (fs::exists(_folders.output / Engine::Store::kFileName)) {
            Attempt([&] { last = std::make_unique<Engine::Store>(_folders.output / Engine::Store::kFileName); });
        }
        std::vector<std::function<void()>> jobs;
        for (const auto& entry : _pages) {
            jobs.push_back([this, &last, &page = entry.second] {
                std::optional<std::string> png = last ? last->Read(page.File()) : std::nullopt;
                Write(page.File(), png ? std::move(*png) : _cache.Page(page.name, [&] { return Compose(page); }));
            });
        }
        RunAll(jobs);
    }

    void PackGroup(const std::string& group, const std::map<size_t, const PlannedPicture*>& members) {
        std::vector<const PlannedPicture*> pictures;
        std::vector<glm::ivec2> sizes;
        for (const auto& [hash, picture] : members) {
            pictures.push_back(picture);
            sizes.emplace_back(picture->facts.width, picture->facts.height);
        }
        for (const PageLayout& layout : Pack(sizes)) {
            std::string contents = fmt::format("{} {} {}", kPngEncoding, layout.size.x, layout.size.y);
            for (const auto& [index, corner] : layout.places) {
                contents += fmt::format(" {} {} {}", pictures[index]->facts.pixelHash, corner.x, corner.y);
            }
            const std::string name = Digest(contents);
            const Page& page = _pages.try_emplace(name, name, layout, pictures).first->second;
            for (const auto& [index, corner] : layout.places) {
                _placed[{group, pictures[index]->facts.pixelHash}] = {&page, corner};
            }
        }
    }

    Picture Compose(const Page& page) {
        Picture whole{page.layout.size.x, page.layout.size.y};
        whole.pixels.resize(whole.width * whole.height);
        for (const auto& [index, corner] : page.layout.places) {
            PageLayout::Paste(whole, _cache.Pixels(page.pictures[index]->recipe, page.pictures[index]->key), corner);
        }
        return whole;
    }

    void WriteManifest(const std::string& path, const std::vector<PlannedSprite>& sprites) {
        Json manifest{{"pages", Json::array()}, {"sprites", Json::object()}};
        std::map<const Page*, size_t> pageNumbers;
        for (const PlannedSprite& sprite : sprites) {
            const PictureFacts& facts = sprite.picture->facts;
            if (facts.width == 0) {
                // One that failed to render has no hash, and has been reported.
                if (!sprite.mayBeEmpty && facts.pixelHash != 0) sprite.picture->source.Fail("draws nothing");
                continue;
            }
            const auto& [page, corner] = _placed.at({sprite.group, facts.pixelHash});
            if (pageNumbers.try_emplace(page, pageNumbers.size()).second) {
                manifest["pages"].push_back(
                    {{"file", page->File()}, {"width", page->layout.size.x}, {"height", page->layout.size.y}});
            }
            const float density = sprite.picture->recipe.density;
            const Engine::Vec2 pivot = sprite.pivot
                                           ? Engine::Vec2(facts.originX, facts.originY) + *sprite.pivot * density
                                           : Engine::Vec2(facts.width, facts.height) / 2.0f;
            Json& entry = manifest["sprites"][sprite.name] = {{"page", pageNumbers[page]},
                                                              {"rect", {corner.x, corner.y, facts.width, facts.height}},
                                                              {"pivot", {pivot.x, pivot.y}},
                                                              {"density", density}};
            for (const float margin : sprite.border) entry["border"].push_back(margin * density);
        }
        Write(path + std::string(Engine::Atlas::kEnding), manifest.dump());
    }

    const Folders& _folders;
    const std::set<std::string> _files;
    Sources _sources;
    Plan _plan;
    PictureCache _cache;
    std::map<std::string, Page> _pages;
    // By group and pixel hash.
    std::map<std::pair<std::string, size_t>, Placed> _placed;
    std::mutex _storedMutex;
    std::map<std::string, std::string> _stored;
    std::mutex _errorMutex;
    std::set<std::string> _errors;
};

}  // namespace

Outcome Run(const Folders& folders) {
    const bool baked =
        fs::exists(folders.output / kPageFolder) || fs::exists(folders.output / Engine::Store::kFileName);
    if (fs::exists(folders.output) && !fs::is_empty(folders.output) && !baked) {
        return {{folders.output.string() + " holds files that are not baked ones"}};
    }
    fs::create_directories(folders.output);

    std::set<std::string> files = ListFiles(folders.content);
    std::string state = Describe(fs::read_symlink("/proc/self/exe"));
    for (const std::string& file : files) state += Describe(folders.content / file);
    const fs::path stamp = folders.output / kStamp;
    if (fs::exists(stamp) && ReadFile(stamp) == Digest(state)) return {};

    const Outcome outcome = Baker(folders, std::move(files)).Run();
    if (outcome.errors.empty()) WriteFile(stamp, Digest(state));
    return outcome;
}

}  // namespace Bake
