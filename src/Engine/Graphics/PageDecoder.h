#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "Engine/Core/World.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {

// A page ready to upload: premultiplied, and with its halved copies when they were asked for.
struct DecodedPage {
    void AddHalves();

    Image pixels;
    std::vector<Image> halves;
};

// Decodes the pages of atlases on worker threads, so that the frame that first shows one need only upload it. Pages
// are asked for when their atlas loads, and wanted at once when a frame draws them. Decoded pages wait for the painter
// within the room that the painter leaves and for a while; a page whose texture is gone is dropped, mid-decode too.
// Nothing of the game's logic waits for it: only painting does, and until something has painted, only what a frame
// wants is decoded.
class PageDecoder : public System {
public:
    // Decoded pages in memory at once for a frame, unless one page is more, and ahead of their showing.
    static constexpr size_t kAtOnceBytes = 32 << 20;
    static constexpr size_t kAheadBytes = 16 << 20;
    // Decoded pages that wait for a scene on its way.
    static constexpr size_t kExpectedBytes = 32 << 20;
    // The painter's copies and the pages decoded, being decoded or being uploaded, all together: however the workers
    // and the uploads happen to fall, memory then peaks no higher. Beyond it the painter decodes the page it needs
    // itself, one at a time.
    static constexpr size_t kCeilingBytes = 80 << 20;
    // Beyond it, for what a part of the scene on show expects: a close-up about to open.
    static constexpr size_t kSoonBytes = 16 << 20;
    // About four seconds.
    static constexpr int kKeepSteps = 240;
    static constexpr int kHalvings = 3;

    PageDecoder() = default;
    ~PageDecoder() override;

    // Starts decoding a texture's file behind what is wanted now. Nothing for a texture that keeps its pixels.
    void Prefetch(const Texture& page);
    // The page for a frame, from a worker or decoded here. The decoder keeps no copy, but counts it until the painter
    // next tells what its copies take. Throws when it is damaged.
    DecodedPage Take(const Texture& page, bool withHalves, bool halvesOnly = false);
    // The page is soon to be shown, since its scene is on its way: it is decoded before those that only may be, with
    // its halves when it will be shown shrunk. A page that the painter has uploaded is told to it again.
    void Expect(const Texture& page, bool withHalves = false);
    // The same for a part of the scene on show that is soon to be shown, such as a department's next room behind a
    // fade: while there are such, those of the part going out are still uploaded, and the painter leaves more room.
    void ExpectSoon(const Texture& page, bool withHalves = false);
    bool ExpectsSoon() const { return Time::Frame() < _soonUntilStep; }
    // A part of the scene has been switched off behind a cover: the painter lets its uploaded pages go first, unless
    // a part soon to be shown expects them.
    void LetGo(const Texture& page);
    std::vector<Ref<const Texture>> TakeLetGo() { return std::exchange(_letGo, {}); }
    // The same for every uploaded page, once a new scene has replaced the one on show.
    void LetGoOfAll() { _letsGoOfAll = true; }
    bool TakeLetGoOfAll() { return std::exchange(_letsGoOfAll, false); }
    // For the painter: the uploaded pages expected since it last asked, which it keeps for their showing.
    struct Again {
        Ref<const Texture> page;
        bool withHalves = false;
    };
    std::vector<Again> TakeExpectedAgain();
    // The halves of a page uploaded whole, now drawn shrunk; Take then gives them with no whole page. When they are
    // to take the place of the whole page, which frees room, they are decoded beyond the ceiling too, one at a time.
    void WantHalves(const Texture& page, bool insteadOfWhole = false);
    // Drops what is being decoded or waits for the page, whose copy the painter has let go.
    void Forget(const Texture& page);
    // The painter tells which pages it holds uploaded.
    void SetUploaded(const Texture& page, bool uploaded);
    // Asks for every page before taking the first, so that they decode side by side.
    void Want(const Texture& page, bool withHalves);

    void Step(Phase phase) override;
    void Shutdown() override;

    // How much decoded pages may take ahead of their frames, and how much those of a scene on its way may; the
    // painter gives what its copies leave.
    void SetRoom(size_t bytes, size_t expectedBytes);
    // What the painter's copies take, told after each upload, once the pages taken for it are gone. Decoded pages
    // that are not wanted give way to them under the ceiling.
    void SetCopies(size_t bytes);
    // A decoded page of a scene on its way, for the painter to upload before the scene arrives.
    std::optional<std::pair<const Texture*, DecodedPage>> TakeExpected();
    // Whether the page has been decoded, or found damaged, and waits to be taken.
    bool IsDecoded(const Texture& page) const;
    // Whether a worker has begun it, or done it, without its halves: a Take with them would halve it on the caller's
    // thread.
    bool IsUnderWayWithoutHalves(const Texture& page) const;
    // What the pages being decoded or waiting take.
    size_t HeldBytes() const;
    // What the painter last told that its copies take.
    size_t CopiesBytes() const;

private:
    // Pages are decoded for a frame that wants them, for a scene that is on its way, or ahead of their showing.
    enum class Lane { Wanted, Expected, Ahead };
    struct Job;
    struct Entry {
        Ref<const Texture> texture;
        std::shared_ptr<Job> job;
        std::int64_t doneStep = -1;
    };

    void Expect(const Texture& page, bool withHalves, bool soon);
    Entry& Ask(const Texture& page);
    // These are called under the lock.
    void Drop(Job& job);
    void Release(const Job& job);
    void DropOverRoom();
    size_t Total() const;
    size_t CeilingFor(const Job& job) const;
    size_t Bytes(Lane lane) const { return _laneBytes[int(lane)]; }
    std::shared_ptr<Job> NextJob(const Job* first);
    void Run(Job& job, std::unique_lock<std::mutex>& lock);
    void Work(std::stop_token stop);

    std::map<const Texture*, Entry> _entries;
    std::map<const Texture*, Ref<const Texture>> _uploaded;
    std::vector<Again> _expectedAgain;
    std::int64_t _soonUntilStep = 0;
    std::vector<Ref<const Texture>> _letGo;
    bool _letsGoOfAll = false;
    // All below is shared with the workers, under the lock.
    mutable std::mutex _lock;
    std::condition_variable_any _changed;
    std::deque<std::shared_ptr<Job>> _queue;
    std::array<size_t, 3> _laneBytes{};
    size_t _roomBytes = 0;
    size_t _expectedRoomBytes = kExpectedBytes;
    size_t _copiesBytes = 0;
    size_t _takenBytes = 0;
    bool _hasPainted = false;
    std::vector<std::jthread> _workers;
};

}  // namespace Engine
