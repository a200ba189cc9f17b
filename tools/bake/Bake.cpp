/*
 * Turns a content folder into packed stores for the game and, if asked, for the tools. Run first
 * compares a digest of the inputs with the stamp of the last bake and stops there if they agree.
 * Otherwise a Baker copies plain files, plans the pictures that atlases and rigs need, renders
 * them on several threads, packs them into pages and writes manifests that point into those pages.
 * All of it gathers in memory and reaches the disk at the end. Failures of single files are mostly
 * collected as messages, so that the rest still gets baked.
 */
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
// An opaque part smaller than this on either side is not worth telling the painter of.
constexpr int kLeastOpaqueSide = 48;
// Content that only the tools read.
constexpr std::string_view kToolsFolder = "Docs/";
// What pictures and clips are made from stays behind.
constexpr std::string_view kSourceEndings[] = {".svg", ".abc", ".recipes.yaml", ".script.yaml", ".voices.yaml", ".md"};

// Takes XDG_CACHE_HOME if it is set and not empty, then .cache in HOME if HOME is a folder, and
// else the temporary folder. With only HOME=/home/a set, the result is
// /home/a/.cache/vetaria-bake.
fs::path UserCache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "vetaria-bake";
    const char* home = std::getenv("HOME");
    return (home && fs::is_directory(home) ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "vetaria-bake";
}

// Gives paths relative to the folder. The set sorts them, so the digest in Run does not hang on
// the order in which the disk lists them.
std::set<std::string> ListFiles(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(folder));
    }
    return names;
}

// Stands for a file by its path, size and time of last change, so that checking for changes need
// not read the contents.
std::string Describe(const fs::path& file) {
    return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                       fs::last_write_time(file).time_since_epoch().count());
}

// Carries out one bake. Each step of Run leaves its results in the fields for the next one, so an
// object serves for a single Run.
class Baker {
public:
    // The folders are kept by reference and must outlive the baker. Fields are initialised in the
    // order they are declared, so _sources has to stay ahead of _plan, which is built on it.
    Baker(const Folders& folders, std::set<std::string> files)
        : _folders(folders),
          _files(std::move(files)),
          _sources(folders.content),
          _plan(_sources),
          _cache(folders.cache.empty() ? UserCache() : folders.cache) {}

    // The order matters: pictures must be planned before they are rendered, rendered before their
    // hashes can sort them into groups, and placed on pages before a manifest can say where they
    // lie. Finish comes last, since it packs what all the others have written.
    Outcome Run() {
        for (const std::string& file : _files) Attempt([&] { Mirror(file); });
        for (const std::string& path : Paths(SvgSheet::kAtlasEnding)) Attempt([&] { _plan.AddAtlas(path); });
        PlanRigs();
        RenderPictures();
        SeparateOwnPictures();
        MakePages();
        for (const auto& [path, sprites] : _plan.atlases) Attempt([&] { WriteManifest(path, sprites); });
        Finish(_folders.output, _stored);
        if (!_folders.tools.empty()) Finish(_folders.tools, _toolsStored);
        return {_errors, _cache.RenderCount()};
    }

private:
    // The list of pictures is that of the whole group, because the layout's indices count through
    // it; a page may thus point to pictures that lie on another page.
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

    // Turns an exception into a message, so that one bad file does not end the bake. Workers call
    // this at the same time, hence the lock; a message that comes twice is kept once.
    void Attempt(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            const std::scoped_lock lock(_errorMutex);
            _errors.insert(error.what());
        }
    }

    // Workers draw job numbers from a shared counter until it passes the end: with 3 jobs and 8
    // workers it ends at 11, as each worker draws one number too many. The threads are joined when
    // the vector goes, so all jobs are done on return and may refer to the caller's locals. The
    // vector must stay declared after the counter, to be destroyed first.
    void RunAll(const std::vector<std::function<void()>>& jobs) {
        std::atomic<size_t> next = 0;
        // The number of hardware threads may be given as 0 where it is not known.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t job; (job = next++) < jobs.size();) Attempt(jobs[job]);
            });
        }
    }

    // The ending is cut off: for ".x", the file "a/b.x" gives "a/b".
    std::vector<std::string> Paths(std::string_view ending) const {
        std::vector<std::string> paths;
        for (const std::string& file : _files) {
            if (file.ends_with(ending)) paths.push_back(file.substr(0, file.size() - ending.size()));
        }
        return paths;
    }

    static bool IsForTools(std::string_view file) { return file.starts_with(kToolsFolder); }

    // Everything the game reads goes into the one store, and what only the tools read into another.
    void Write(const std::string& file, std::string bytes, bool forTools) {
        // Pages come from several workers at once. Without a tools folder everything lands in the
        // game's store, and a second write under the same name replaces the first.
        const std::scoped_lock lock(_storedMutex);
        (forTools && !_folders.tools.empty() ? _toolsStored : _stored)[file] = std::move(bytes);
    }
    void Write(const std::string& file, std::string bytes) { Write(file, std::move(bytes), IsForTools(file)); }

    // Writes the store, unless it is the same, and removes whatever else the folder holds.
    void Finish(const fs::path& folder, const std::map<std::string, std::string>& stored) {
        Attempt([&] {
            const std::string bytes = Engine::Store::Pack(stored);
            const fs::path target = folder / Engine::Store::kFileName;
            // Leaving an equal store alone keeps its time of last change.
            if (!fs::exists(target) || ReadFile(target) != bytes) WriteFile(target, bytes);
        });
        // This takes the stamp away too, so after a bake with errors there is none, and the next
        // run bakes again.
        for (const std::string& file : ListFiles(folder)) {
            if (file != Engine::Store::kFileName) fs::remove(folder / file);
        }
        RemoveEmptyFolders(folder);
    }

    // Goes to the bottom first, so that a folder holding nothing but empty folders is itself empty
    // when its turn comes. The folder passed in stays.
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

    // Takes two passes, because a rig may be extended by one that comes later in the list; only
    // when all have been read is it known whose failure may be passed over.
    void PlanRigs() {
        std::vector<std::string> drawn;
        std::set<std::string> extended;
        for (const std::string& path : Paths(Engine::Rig::kEnding)) {
            Attempt([&] {
                Engine::RigSource source = _sources.RigSource(path);
                // Only a rig with art of its own is planned, but the paths of the others still
                // count below.
                if (!source.art.empty()) drawn.push_back(path);
                // With its own path left in, a rig would pass for one that others extend, and its
                // errors would be dropped.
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
            // Each job writes to its own picture alone, so no lock is needed here. The reference
            // holds because a map does not move its entries.
            jobs.push_back([this, &picture = entry.second] {
                Engine::Detail::Blame(picture.source, [&] {
                    picture.facts = _cache.Facts(picture.recipe, picture.key);
                    // A width of 0 means that nothing was drawn, so there is no area to look for.
                    if (picture.facts.width > 0) picture.opaque = _cache.OpaqueArea(picture.recipe, picture.key);
                });
            });
        }
        RunAll(jobs);
    }

    // What only one rig of a character shows goes on a page of its own, which the others then need not load.
    void SeparateOwnPictures() {
        // Counts the atlases that show each picture of a group. Pictures are told apart by their
        // pixels, and an atlas that shows the same one twice counts once.
        std::map<std::pair<std::string, size_t>, std::set<std::string>> users;
        for (const auto& [path, sprites] : _plan.atlases) {
            for (const PlannedSprite& sprite : sprites)
                users[{sprite.group, sprite.picture->facts.pixelHash}].insert(path);
        }
        for (auto& [path, sprites] : _plan.atlases) {
            for (PlannedSprite& sprite : sprites) {
                // In the group "cat", a picture that only atlas "a" shows moves to the group "cat
                // a", while one that "b" shows too stays in "cat". The lookup uses the group's old
                // name, so the name may change only after it.
                if (users[{sprite.group, sprite.picture->facts.pixelHash}].size() == 1) sprite.group += " " + path;
            }
        }
    }

    void MakePages() {
        // Keyed by pixel hash, so pictures that look the same share one place, and the packer gets
        // them in the same order whenever the pictures are the same.
        std::map<std::string, std::map<size_t, const PlannedPicture*>> groups;
        for (const auto& [path, sprites] : _plan.atlases) {
            for (const PlannedSprite& sprite : sprites) {
                const PictureFacts& facts = sprite.picture->facts;
                if (facts.width > 0) groups[sprite.group].emplace(facts.pixelHash, sprite.picture);
            }
        }
        for (const auto& [group, members] : groups) PackGroup(group, members);

        // A page that the game shows goes with the game, even where the tools show it too.
        std::set<const Page*> shown;
        // Empty pictures have no place, which is why this searches and does not take the place for
        // granted.
        for (const auto& [path, sprites] : _plan.atlases) {
            if (IsForTools(path)) continue;
            for (const PlannedSprite& sprite : sprites) {
                const auto placed = _placed.find({sprite.group, sprite.picture->facts.pixelHash});
                if (placed != _placed.end()) shown.insert(placed->second.page);
            }
        }
        // A page is named by what it holds, so one that the last bake stored is the same, whatever the cache has lost.
        std::vector<std::unique_ptr<Engine::Store>> last;
        // The old stores must be read now, before Finish replaces them. Both are searched for each
        // page, so one that moves from one store to the other is found as well.
        for (const fs::path& folder : {_folders.output, _folders.tools}) {
            if (!folder.empty() && fs::exists(folder / Engine::Store::kFileName)) {
                Attempt([&] { last.push_back(std::make_unique<Engine::Store>(folder / Engine::Store::kFileName)); });
            }
        }
        std::vector<std::function<void()>> jobs;
        for (const auto& entry : _pages) {
            jobs.push_back([this, &last, forTools = !shown.contains(&entry.second), &page = entry.second] {
                std::optional<std::string> png;
                for (size_t i = 0; i < last.size() && !png; ++i) png = last[i]->Read(page.File());
                Write(page.File(), png ? std::move(*png) : _cache.Page(page.name, [&] { return Compose(page); }),
                      forTools);
            });
        }
        RunAll(jobs);
    }

    // Pictures and sizes are filled side by side, so an index in the layout fits both.
    void PackGroup(const std::string& group, const std::map<size_t, const PlannedPicture*>& members) {
        std::vector<const PlannedPicture*> pictures;
        std::vector<glm::ivec2> sizes;
        for (const auto& [hash, picture] : members) {
            pictures.push_back(picture);
            sizes.emplace_back(picture->facts.width, picture->facts.height);
        }
        for (const PageLayout& layout : Pack(sizes)) {
            // The name has to cover all that shapes the page. After the encoding, a page of 256 by
            // 128 with a picture of hash 7 at (0, 2) adds "256 128 7 0 2"; move the picture and
            // the page gets another name.
            std::string contents = fmt::format("{} {} {}", kPngEncoding, layout.size.x, layout.size.y);
            for (const auto& [index, corner] : layout.places) {
                contents += fmt::format(" {} {} {}", pictures[index]->facts.pixelHash, corner.x, corner.y);
            }
            const std::string name = Digest(contents);
            // Two groups that come out with the same contents share the page that is already
            // there.
            const Page& page = _pages.try_emplace(name, name, layout, pictures).first->second;
            for (const auto& [index, corner] : layout.places) {
                _placed[{group, pictures[index]->facts.pixelHash}] = {&page, corner};
            }
        }
    }

    // Asks the cache for the pixels by the same recipe and key that RenderPictures used, and
    // pastes each picture at the corner the packer gave it.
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
            // Each picture with a width was placed under this same group, so the entry must exist.
            const auto& [page, corner] = _placed.at({sprite.group, facts.pixelHash});
            // The size is taken before the page is added, so the first page gets 0, the next 1,
            // and each number is the page's index in the array.
            if (pageNumbers.try_emplace(page, pageNumbers.size()).second) {
                manifest["pages"].push_back(
                    {{"file", page->File()}, {"width", page->layout.size.x}, {"height", page->layout.size.y}});
            }
            const float density = sprite.picture->recipe.density;
            // A given pivot is in units from the drawing's origin. With the origin at pixel (10,
            // 20), a density of 100 and a pivot of (0.5, 1), it comes to (60, 120). Without one it
            // is the middle: (20, 15) for 40 by 30 pixels.
            const Engine::Vec2 pivot = sprite.pivot
                                           ? Engine::Vec2(facts.originX, facts.originY) + *sprite.pivot * density
                                           : Engine::Vec2(facts.width, facts.height) / 2.0f;
            Json& entry = manifest["sprites"][sprite.name] = {{"page", pageNumbers[page]},
                                                              {"rect", {corner.x, corner.y, facts.width, facts.height}},
                                                              {"pivot", {pivot.x, pivot.y}},
                                                              {"density", density}};
            // Margins turn from units into pixels as well: 0.1 at a density of 100 gives 10.
            // Without margins the entry has no "border" at all.
            for (const float margin : sprite.border) entry["border"].push_back(margin * density);
            // Both sides must reach the limit: 48 by 48 is written, 200 by 47 is not.
            const Engine::PixelRect& opaque = sprite.picture->opaque;
            if (opaque.width >= kLeastOpaqueSide && opaque.height >= kLeastOpaqueSide)
                entry["opaque"] = {opaque.x, opaque.y, opaque.width, opaque.height};
        }
        Write(path + std::string(Engine::Atlas::kEnding), manifest.dump());
    }

    const Folders& _folders;
    const std::set<std::string> _files;
    Sources _sources;
    Plan _plan;
    PictureCache _cache;
    // By name. Placed entries point into this map, which keeps its entries where they are as it
    // grows; a vector would not.
    std::map<std::string, Page> _pages;
    // By group and pixel hash.
    std::map<std::pair<std::string, size_t>, Placed> _placed;
    // Guards both stores below while workers run. Finish reads them without it, once the workers
    // are joined.
    std::mutex _storedMutex;
    std::map<std::string, std::string> _stored;
    std::map<std::string, std::string> _toolsStored;
    // Guards the errors in the same way; PlanRigs and the end of Run touch them when no worker is
    // running.
    std::mutex _errorMutex;
    std::set<std::string> _errors;
};

}  // namespace

Outcome Run(const Folders& folders) {
    for (const fs::path& folder : {folders.output, folders.tools}) {
        if (folder.empty()) continue;
        // Finish deletes whatever else lies in these folders, so one that holds files but bears
        // neither mark is refused before anything is removed. A missing or empty folder is
        // accepted.
        const bool baked = fs::exists(folder / kPageFolder) || fs::exists(folder / Engine::Store::kFileName);
        if (fs::exists(folder) && !fs::is_empty(folder) && !baked) {
            return {{folder.string() + " holds files that are not baked ones"}};
        }
        fs::create_directories(folder);
    }

    std::set<std::string> files = ListFiles(folders.content);
    // The running program counts as an input, so a rebuilt baker bakes everything anew. The state
    // must be complete before the list of files is moved into the Baker.
    std::string state = Describe(fs::read_symlink("/proc/self/exe"));
    for (const std::string& file : files) state += Describe(folders.content / file);
    state += folders.tools.string();
    const fs::path stamp = folders.output / kStamp;
    // The stamp lies in the output folder and cannot tell whether the tools' store is still there.
    const bool toolsStored = folders.tools.empty() || fs::exists(folders.tools / Engine::Store::kFileName);
    if (fs::exists(stamp) && ReadFile(stamp) == Digest(state) && toolsStored) return {};

    const Outcome outcome = Baker(folders, std::move(files)).Run();
    // Written after the Baker is done, as that clears the output folder, and only without errors,
    // so that the next run tries again and reports them again.
    if (outcome.errors.empty()) WriteFile(stamp, Digest(state));
    return outcome;
}

}  // namespace Bake
