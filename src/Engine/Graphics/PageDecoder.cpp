#include "Engine/Graphics/PageDecoder.h"

#include "Engine/Graphics/PageReader.h"

namespace Engine {
namespace {

int WorkerCount() { return std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, 3); }

size_t PageBytes(int width, int height, bool withHalves) {
    const size_t bytes = sizeof(Pixel) * width * height;
    return withHalves ? bytes * 4 / 3 : bytes;
}

}  // namespace

void DecodedPage::AddHalves() {
    while (halves.size() < PageDecoder::kHalvings) halves.push_back((halves.empty() ? pixels : halves.back()).Halved());
}

struct PageDecoder::Job {
    enum class State { Queued, Running, Done };

    // Fixed before any worker sees the job.
    std::string name;
    int width = 0;
    int height = 0;
    size_t bytes = 0;

    // Under the lock.
    State state = State::Queued;
    bool isWanted = false;
    bool isExpected = false;
    // Expected by the part of the scene on show, a moment before it shows.
    bool isSoon = false;
    // Which count it was started in.
    Lane lane = Lane::Ahead;
    bool withHalves = false;
    // Whether the worker that took it makes its halves: asked for later, they are made by whoever takes it.
    bool isHalving = false;
    // For a page already uploaded whole: its halves are kept, the whole page let go once they are made.
    bool halvesOnly = false;
    bool insteadOfWhole = false;
    bool isDropped = false;
    DecodedPage page;
    std::string error;
};

PageDecoder::~PageDecoder() { Shutdown(); }

void PageDecoder::Shutdown() {
    for (std::jthread& worker : _workers) worker.request_stop();
    _workers.clear();
    const std::scoped_lock lock(_lock);
    for (auto& [texture, entry] : _entries) Drop(*entry.job);
    _entries.clear();
}

void PageDecoder::Prefetch(const Texture& page) {
    if (page.FileName().empty()) return;
    // Another atlas that shares the page may have had it uploaded.
    if (const auto found = _uploaded.find(&page); found != _uploaded.end() && found->second) return;
    Ask(page);
    _changed.notify_one();
}

void PageDecoder::SetUploaded(const Texture& page, bool uploaded) {
    if (uploaded) {
        _uploaded.insert_or_assign(&page, Ref<const Texture>(page));
    } else {
        _uploaded.erase(&page);
    }
}

void PageDecoder::Expect(const Texture& page, bool withHalves) { Expect(page, withHalves, false); }

void PageDecoder::Expect(const Texture& page, bool withHalves, bool soon) {
    if (page.FileName().empty()) return;
    if (const auto found = _uploaded.find(&page); found != _uploaded.end() && found->second) {
        _expectedAgain.push_back({page, withHalves});
        return;
    }
    Job& job = *Ask(page).job;
    {
        const std::scoped_lock lock(_lock);
        job.isExpected = true;
        job.isSoon |= soon;
        // Not once it is under way, since its room was counted without them; the painter then adds them.
        if (job.state == Job::State::Queued) job.withHalves |= withHalves;
    }
    _changed.notify_one();
}

void PageDecoder::LetGo(const Texture& page) {
    if (const auto found = _uploaded.find(&page); found != _uploaded.end() && found->second) _letGo.emplace_back(page);
}

void PageDecoder::ExpectSoon(const Texture& page, bool withHalves) {
    _soonUntilStep = Time::Frame() + kKeepSteps;
    Expect(page, withHalves, true);
}

std::vector<PageDecoder::Again> PageDecoder::TakeExpectedAgain() { return std::exchange(_expectedAgain, {}); }

void PageDecoder::Want(const Texture& page, bool withHalves) {
    Job& job = *Ask(page).job;
    {
        const std::scoped_lock lock(_lock);
        _hasPainted = job.isWanted = true;
        job.withHalves |= withHalves;
    }
    _changed.notify_all();
}

void PageDecoder::WantHalves(const Texture& page, bool insteadOfWhole) {
    if (page.FileName().empty()) return;
    // One under way without them would be halved by whoever takes it: a worker reads it again instead.
    if (IsUnderWayWithoutHalves(page)) Forget(page);
    Job& job = *Ask(page).job;
    {
        const std::scoped_lock lock(_lock);
        if (job.state == Job::State::Queued) job.halvesOnly = true;
        job.insteadOfWhole |= insteadOfWhole;
        _hasPainted = job.isWanted = job.withHalves = true;
    }
    _changed.notify_all();
}

void PageDecoder::Forget(const Texture& page) {
    const auto found = _entries.find(&page);
    if (found == _entries.end()) return;
    {
        const std::scoped_lock lock(_lock);
        Drop(*found->second.job);
    }
    _entries.erase(found);
}

DecodedPage PageDecoder::Take(const Texture& page, bool withHalves, bool halvesOnly) {
    // What keeps only the halves cannot give the whole page: that is read afresh.
    if (const auto found = _entries.find(&page); !halvesOnly && found != _entries.end()) {
        bool isHalvesOnly = false;
        {
            const std::scoped_lock lock(_lock);
            isHalvesOnly = found->second.job->halvesOnly;
        }
        if (isHalvesOnly) Forget(page);
    }
    Want(page, withHalves);
    const auto found = _entries.find(&page);
    const std::shared_ptr<Job> job = found->second.job;
    _entries.erase(found);

    std::unique_lock lock(_lock);
    // Rather than wait, this thread decodes what is wanted and not yet begun, this page first.
    while (job->state != Job::State::Done) {
        if (const std::shared_ptr<Job> other = NextJob(job.get())) {
            Run(*other, lock);
        } else {
            _changed.wait(lock);
        }
    }
    DecodedPage taken = std::move(job->page);
    const std::string error = job->error;
    Drop(*job);
    // Twice, while its copy is made from it.
    if (error.empty()) _takenBytes += 2 * PageBytes(job->width, job->height, withHalves);
    lock.unlock();
    _changed.notify_all();

    if (!error.empty()) throw std::runtime_error(error);
    if (withHalves) taken.AddHalves();
    return taken;
}

std::optional<std::pair<const Texture*, DecodedPage>> PageDecoder::TakeExpected() {
    const std::scoped_lock lock(_lock);
    // The largest first, as they are decoded: a room that waited while smaller pages took its place would be dropped.
    auto largest = _entries.end();
    for (auto next = _entries.begin(); next != _entries.end(); ++next) {
        const Job& job = *next->second.job;
        if (!next->second.texture || !job.isExpected || job.halvesOnly || job.state != Job::State::Done ||
            !job.error.empty()) {
            continue;
        }
        if (largest == _entries.end() || job.bytes > largest->second.job->bytes) largest = next;
    }
    if (largest == _entries.end()) return std::nullopt;
    Job& job = *largest->second.job;
    std::pair<const Texture*, DecodedPage> taken{largest->first, std::move(job.page)};
    Drop(job);
    _takenBytes += 2 * job.bytes;
    _entries.erase(largest);
    return taken;
}

bool PageDecoder::IsUnderWayWithoutHalves(const Texture& page) const {
    const auto found = _entries.find(&page);
    if (found == _entries.end() || !found->second.texture) return false;
    const std::scoped_lock lock(_lock);
    return found->second.job->state != Job::State::Queued && !found->second.job->isHalving;
}

bool PageDecoder::IsDecoded(const Texture& page) const {
    const auto found = _entries.find(&page);
    if (found == _entries.end() || !found->second.texture) return false;
    const std::scoped_lock lock(_lock);
    return found->second.job->state == Job::State::Done;
}

void PageDecoder::SetRoom(size_t bytes, size_t expectedBytes) {
    {
        const std::scoped_lock lock(_lock);
        _hasPainted = true;
        _roomBytes = bytes;
        _expectedRoomBytes = expectedBytes;
        DropOverRoom();
    }
    _changed.notify_all();
}

void PageDecoder::SetCopies(size_t bytes) {
    {
        const std::scoped_lock lock(_lock);
        _copiesBytes = bytes;
        _takenBytes = 0;
        DropOverRoom();
    }
    _changed.notify_all();
}

void PageDecoder::DropOverRoom() {
    // Decoded pages that no longer fit, once the copies have grown, are dropped. Those of a scene on its way only go
    // over the ceiling, and never the largest, which the painter takes first: each was decoded within its room, and
    // dropped it would be decoded again in the frame that shows it, as the copies of the part it replaces fill the
    // room.
    const Job* largest = nullptr;
    for (const auto& [texture, entry] : _entries) {
        const Job& job = *entry.job;
        if (job.state == Job::State::Done && job.lane == Lane::Expected && (!largest || job.bytes > largest->bytes))
            largest = &job;
    }
    const auto isOver = [this, largest](const Job& job) {
        if (job.lane == Lane::Expected) return &job != largest && Total() > CeilingFor(job);
        return Bytes(job.lane) > _roomBytes || Total() > kCeilingBytes;
    };
    for (auto next = _entries.begin(); next != _entries.end();) {
        Job& job = *next->second.job;
        if (job.state != Job::State::Done || job.lane == Lane::Wanted || job.isWanted || !isOver(job)) {
            ++next;
            continue;
        }
        Drop(job);
        next = _entries.erase(next);
    }
}

size_t PageDecoder::CeilingFor(const Job& job) const {
    // What the part on show expects a moment ahead is in memory beside what shows by then anyway: decoded here, it is
    // not decoded in the frame that first shows it.
    return job.isExpected && job.isSoon ? kCeilingBytes + kSoonBytes : kCeilingBytes;
}

size_t PageDecoder::Total() const {
    return _copiesBytes + _takenBytes + Bytes(Lane::Wanted) + Bytes(Lane::Expected) + Bytes(Lane::Ahead);
}

size_t PageDecoder::HeldBytes() const {
    const std::scoped_lock lock(_lock);
    return Bytes(Lane::Wanted) + Bytes(Lane::Expected) + Bytes(Lane::Ahead);
}

size_t PageDecoder::CopiesBytes() const {
    const std::scoped_lock lock(_lock);
    return _copiesBytes;
}

void PageDecoder::Step(Phase phase) {
    if (phase != Phase::Input) return;
    std::erase_if(_uploaded, [](const auto& entry) { return !entry.second; });
    if (_entries.empty()) return;
    const std::scoped_lock lock(_lock);
    for (auto next = _entries.begin(); next != _entries.end();) {
        Entry& entry = next->second;
        if (entry.job->state == Job::State::Done && entry.doneStep < 0) entry.doneStep = Time::Frame();
        const bool isStale = entry.doneStep >= 0 && Time::Frame() - entry.doneStep > kKeepSteps;
        if (entry.texture && !isStale) {
            ++next;
            continue;
        }
        Drop(*entry.job);
        next = _entries.erase(next);
    }
}

PageDecoder::Entry& PageDecoder::Ask(const Texture& page) {
    auto [found, isNew] = _entries.try_emplace(&page);
    Entry& entry = found->second;
    if (!isNew && entry.texture) return entry;
    if (entry.job) {
        // Another texture that has come to the same address.
        const std::scoped_lock lock(_lock);
        Drop(*entry.job);
    }

    auto job = std::make_shared<Job>();
    job->name = page.FileName();
    job->width = page.Width();
    job->height = page.Height();
    entry = {page, job};
    const std::scoped_lock lock(_lock);
    _queue.push_back(std::move(job));
    if (_workers.empty()) {
        for (int i = 0; i < WorkerCount(); ++i) {
            _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
    }
    return entry;
}

void PageDecoder::Drop(Job& job) {
    if (std::exchange(job.isDropped, true)) return;
    if (job.state == Job::State::Queued) {
        std::erase_if(_queue, [&](const auto& queued) { return queued.get() == &job; });
    } else if (job.state == Job::State::Done) {
        Release(job);
        job.page = {};
    }
}

std::shared_ptr<PageDecoder::Job> PageDecoder::NextJob(const Job* first) {
    // What a frame wants goes first, a few pages at a time, so that not many decoded pages wait for their upload.
    // A page that a frame wants, and the largest of a scene on its way, may be more than its room when it goes alone:
    // a room's page is, when other pages are on show.
    const auto fits = [this](const Job& job, Lane lane, size_t limit) {
        const size_t bytes = PageBytes(job.width, job.height, job.withHalves);
        const bool alone = Bytes(lane) == 0 && (lane == Lane::Wanted || (lane == Lane::Expected && limit > 0));
        const bool isDecoding = Bytes(Lane::Wanted) + Bytes(Lane::Expected) + Bytes(Lane::Ahead) > 0;
        if (job.insteadOfWhole && job.halvesOnly && !isDecoding) return true;
        return (alone || Bytes(lane) + bytes <= limit) && Total() + bytes <= CeilingFor(job);
    };
    auto next = std::ranges::find_if(_queue, [&](const auto& job) { return job.get() == first; });
    if (next == _queue.end()) {
        next = std::ranges::find_if(
            // Not halves that a frame waiting for a page of its own can go without.
            _queue, [&](const auto& job) {
                return job->isWanted && !(first && job->halvesOnly) && fits(*job, Lane::Wanted, kAtOnceBytes);
            });
    }
    // Of what is soon to be shown, the largest first while it fits: mostly a room, which covers the screen at once.
    if (next == _queue.end() && _hasPainted && !first) {
        for (auto job = _queue.begin(); job != _queue.end(); ++job) {
            if (!(*job)->isExpected || !fits(**job, Lane::Expected, _expectedRoomBytes)) continue;
            if (next == _queue.end() || (*job)->width * (*job)->height > (*next)->width * (*next)->height) next = job;
        }
    }
    if (next == _queue.end() && _hasPainted && !first) {
        next = std::ranges::find_if(_queue, [&](const auto& job) {
            return !job->isWanted && !job->isExpected && fits(*job, Lane::Ahead, std::min(_roomBytes, kAheadBytes));
        });
    }
    if (next == _queue.end()) return nullptr;
    std::shared_ptr<Job> job = std::move(*next);
    _queue.erase(next);
    job->state = Job::State::Running;
    job->isHalving = job->withHalves;
    job->bytes = PageBytes(job->width, job->height, job->withHalves);
    job->lane = job->isWanted ? Lane::Wanted : job->isExpected ? Lane::Expected : Lane::Ahead;
    _laneBytes[int(job->lane)] += job->bytes;
    return job;
}

void PageDecoder::Run(Job& job, std::unique_lock<std::mutex>& lock) {
    const bool withHalves = job.withHalves;
    lock.unlock();
    DecodedPage page;
    std::string error;
    try {
        page.pixels = ReadPage(job.name, job.width, job.height);
        page.pixels.Premultiply();
        if (withHalves) page.AddHalves();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    lock.lock();
    if (job.halvesOnly && error.empty()) {
        page.pixels = {};
        const size_t halves = PageBytes(job.width, job.height, true) - PageBytes(job.width, job.height, false);
        _laneBytes[int(job.lane)] -= job.bytes - halves;
        job.bytes = halves;
    }
    job.state = Job::State::Done;
    if (job.isDropped) {
        Release(job);
    } else {
        job.page = std::move(page);
        job.error = std::move(error);
    }
    _changed.notify_all();
}

void PageDecoder::Release(const Job& job) { _laneBytes[int(job.lane)] -= job.bytes; }

void PageDecoder::Work(std::stop_token stop) {
    std::unique_lock lock(_lock);
    while (!stop.stop_requested()) {
        std::shared_ptr<Job> job;
        if (!_changed.wait(lock, stop, [&] { return (job = NextJob(nullptr)) != nullptr; })) return;
        Run(*job, lock);
    }
}

}  // namespace Engine
