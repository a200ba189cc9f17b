#pragma once

#include <span>

#include "Engine/Graphics/Gl.h"
#include "Engine/Graphics/PageDecoder.h"

namespace Engine {

// The GL copies of textures. A page's pixels exist nowhere else once uploaded; pages that are out of use are dropped
// once memory runs over budget, and read again when they return. The page decoder has them ready ahead where it can.
class TextureStore {
public:
    static constexpr size_t kBudgetBytes = 48 << 20;

    // Copies out of use go once all of them take more than the budget.
    explicit TextureStore(size_t budgetBytes = kBudgetBytes);

    struct Use {
        const Texture* texture;
        bool shrunk;
        // Screen pixels that its shapes cover.
        float pixels;
        // Some shape shows its own pixels, not only its halves.
        bool fullSize = true;
    };

    // Deletes the copies of textures that are gone; true when there were any. Call it before Keep.
    bool Forget();
    // Notes all that one frame draws, brings its copies up to date and deletes copies over budget; true when there
    // were any. The driver should let go of what was deleted before Prepare, which uploads what the frame lacks.
    bool Keep(std::span<const Use> uses);
    // A page that is not decoded yet and that the frame shows only a little of is not waited for, unless `whole`: it
    // is left out until it is ready, which is a frame or two.
    void Prepare(float screenPixels, bool whole);
    // Whether the texture can be drawn this frame.
    bool IsReady(const Texture& texture) const;
    // Changes whenever what drawing the texture shows may change: as its copy is uploaded, written to, given halves
    // or let go. None while it is not ready; no two copies ever share one.
    std::uint64_t Version(const Texture& texture) const;
    // On the active unit. Halved copies are made only for textures that are drawn shrunk. A page of the game's data
    // that has none yet is drawn from its whole copy for the frame or two that a worker takes to halve it, unless the
    // frame waits for every page.
    void Bind(const Texture& texture, bool shrunk);

private:
    struct Copy {
        Ref<const Texture> source;
        Gl::Texture name;
        std::int64_t lastFrame = 0;
        std::int64_t lastStep = 0;
        // Uploaded for a scene on its way and not drawn yet; it stays until then, for a while.
        std::int64_t keptUntilStep = 0;
        bool hasHalves = false;
        bool halvesAreCurrent = false;
        bool usesHalves = false;
        // Drawn shrunk before it had halves: a worker makes them.
        bool awaitsHalves = false;
        // Drawn again soon after it was last let go: it goes after the others of its age.
        bool comesBack = false;
        // Whether a shape drawn this frame shows the page's own pixels, and when one last did.
        bool fullSize = false;
        std::int64_t fullSizeStep = 0;
        // Whether a shape drawn this frame is shrunk.
        bool shrunk = false;
        // It holds the page's halves alone, the first as its own pixels: it has been drawn only shrunk for a while.
        bool halvesOnly = false;
        // A worker makes the halves alone, which take the place of the whole page and its halves.
        bool awaitsHalvesOnly = false;
        // Drawn at full size while it holds the halves alone: a worker reads the page again, which then arrives some
        // rows a frame while the halves are drawn.
        bool awaitsWhole = false;
        Gl::Texture halvesMeanwhile;
        // The halves of a page uploaded whole, given later as a texture of their own, which a shape drawn shrunk is
        // drawn from: given as levels of the page's own texture, they would have the driver lay out the whole page
        // again, in the frame.
        Gl::Texture halvesApart;
        // How long it must be drawn only shrunk before it keeps its halves alone; longer once it has been read whole
        // again, so that a page that is drawn now small and now large is not read again and again.
        int halvesOnlyAfterSteps = 0;
        // A page of a scene on its way, uploaded some rows a frame; it is not drawn until all have arrived.
        std::unique_ptr<DecodedPage> arriving;
        int arrivedRows = 0;
        std::uint64_t version = 0;

        size_t Bytes() const;
        // Still waiting for the part of the scene that it was uploaded for. Once its while is over it is a copy like
        // any other, the first to go, and leaves the next expected pages their room.
        bool IsKept() const;
    };

    struct Missing {
        Copy* copy;
        bool shrunk;
        float pixels;
    };

    // True when it deleted any that was uploaded.
    bool Evict();
    size_t UploadedBytes() const;
    // With `halvesOnly`, only the halves, for a page that a frame shows large and only shrunk.
    static void Upload(Copy& copy, bool withHalves, bool halvesOnly = false);
    // Uploads about that much more of an arriving page, its halves with its last rows; gives what it uploaded.
    static size_t Arrive(Copy& copy, size_t bytes);
    static void Upload(Copy& copy, const DecodedPage& page);
    void AddHalves(Copy& copy);
    static void AskForHalves(Copy& copy);
    // Those that a worker has made since, some MiB a frame; gives how much it uploaded.
    size_t AddDecodedHalves();
    static void UploadHalves(Copy& copy, const DecodedPage& page);
    // A texture whose own pixels are the first of the halves, and the others below them.
    static Gl::Texture HalvesTexture(const DecodedPage& page);
    // Those copies drawn only shrunk for a while give up their own pixels for their halves, and those drawn at full
    // size take them back, each once a worker has read the page again; gives how much it uploaded.
    size_t Reshape(size_t bytes);
    static void UploadHalvesOnly(Copy& copy, const DecodedPage& page);
    // A page read whole again keeps the halves that it held alone, apart from it.
    static void KeepHalvesApart(Copy& copy, Gl::Texture halves);

    // A copy made for a page that was let go a little while ago comes back.
    void NoteComingBack(const Texture* texture, Copy& copy);

    size_t _budgetBytes;
    std::map<const Texture*, Copy> _copies;
    // When pages were let go, for a while.
    struct Gone {
        Ref<const Texture> source;
        std::int64_t step = 0;
    };
    std::map<const Texture*, Gone> _gone;
    // Of the frame between Keep and Prepare: whether each is drawn shrunk, and the screen pixels it covers.
    std::vector<Missing> _missing;
    std::int64_t _frame = 0;
    // Whether this frame waits for every page.
    bool _whole = false;
    // What the pages that came back take beyond the budget, out of use.
    size_t _comingBackBytes = 0;
    // Copies replaced since the driver was last told to let go of what was deleted.
    bool _hasReplaced = false;
};

}  // namespace Engine
