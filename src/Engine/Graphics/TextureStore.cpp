#include "Engine/Graphics/TextureStore.h"

#include <malloc.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Timings.h"
#include "Engine/Core/World.h"
#include "Engine/Graphics/PageDecoder.h"

namespace Engine {
namespace {

// Pages decoded ahead of their first showing wait only while the copies leave room under this.
constexpr size_t kAheadCeilingBytes = TextureStore::kBudgetBytes;
// Those of a scene on its way, while the copies leave room under this; at least the least, so that a load gains a
// little.
constexpr size_t kExpectedCeilingBytes = 64 << 20;
constexpr size_t kLeastExpectedBytes = 8 << 20;
// Those of a part of the scene on show that is soon to be shown, whose pages the part going out still holds, at least
// this: enough for a department's next room and what stands in it.
constexpr size_t kLeastSoonBytes = 24 << 20;
// A page used within this time stays whatever the budget, so that a blinking sprite is not read again and again.
constexpr int kGraceSteps = 60;
constexpr int kHalvedHereMaxPixels = 1 << 20;
// A page whose shapes cover less of the screen than this may be shown a frame or two late, rather than the frame wait
// for its decoding: a close-up as it starts to open, a hand that comes to point.
constexpr float kLateShare = 1.0f / 16;
// Pages that could be late and are decoded are uploaded a few at a time, up to about this much a frame.
constexpr size_t kLateBytesAFrame = 6 << 20;
// Of the pages of a scene on its way, and of halves that a worker has made, about this much a frame: a large page
// arrives over a few frames.
constexpr size_t kAheadBytesAFrame = 6 << 20;
// A page let go and drawn again within this time was let go too early: the pointing hand, a tool tray, a sparkle
// that each step of a department shows. From then on it goes after the pages that were last drawn up to this much
// later than it.
constexpr int kComeBackSteps = 30 * 60;
constexpr int kComeBackFrames = 30 * 60;
// Such pages stay out of use beyond the budget, up to this much of them: each step brings them back, and each would
// otherwise be uploaded again in the middle of one.
constexpr size_t kComeBackBytes = 16 << 20;
// A page drawn only shrunk for this long keeps only its halves, a quarter of what it took with them.
constexpr int kHalvesOnlySteps = 120;
// Further halving would mix neighbouring sprites.
constexpr int kHalvings = PageDecoder::kHalvings;

std::uint64_t lastVersion = 0;

void Change(std::uint64_t& version) { version = ++lastVersion; }

Image Premultiplied(Image image) {
    image.Premultiply();
    return image;
}

void Write(const Image& image, int x, int y) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace

TextureStore::TextureStore(size_t budgetBytes) : _budgetBytes(budgetBytes) {
    // Left to itself the allocator comes to keep freed blocks as large as a page, and software GL's pages are its
    // blocks.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    // Nor should each decoding thread keep a heap of its own.
    mallopt(M_ARENA_MAX, 2);
}

size_t TextureStore::Copy::Bytes() const {
    const size_t whole = sizeof(Pixel) * source->Width() * source->Height();
    if (halvesOnly) return whole / 3;
    return hasHalves ? whole * 4 / 3 : whole;
}

bool TextureStore::Copy::IsKept() const { return lastFrame == 0 && Time::Frame() < keptUntilStep; }

bool TextureStore::Forget() {
    return std::erase_if(_copies, [](const auto& entry) { return !entry.second.source; }) > 0;
}

bool TextureStore::IsReady(const Texture& texture) const {
    const auto found = _copies.find(&texture);
    return found != _copies.end() && found->second.name && (!found->second.arriving || found->second.halvesMeanwhile);
}

std::uint64_t TextureStore::Version(const Texture& texture) const {
    return IsReady(texture) ? _copies.find(&texture)->second.version : 0;
}

bool TextureStore::Keep(std::span<const Use> uses) {
    ++_frame;

    std::vector<Missing>& missing = _missing;
    missing.clear();
    for (const auto [texture, shrunk, pixels, fullSize] : uses) {
        Copy& copy = _copies[texture];
        const std::int64_t lastFrame = std::exchange(copy.lastFrame, _frame);
        // A page counts as shown at its size when it first shows, whatever that frame shows of it: a close-up opens
        // from nothing.
        if (fullSize || !copy.name || lastFrame == 0) copy.fullSizeStep = Time::Frame();
        if (lastFrame == _frame) {
            copy.fullSize |= fullSize;
            copy.shrunk |= shrunk;
            for (Missing& waiting : missing) {
                if (waiting.copy != &copy) continue;
                waiting.shrunk |= shrunk;
                waiting.pixels += pixels;
            }
            continue;
        }
        if (!copy.source) NoteComingBack(texture, copy);
        copy.source = texture;
        copy.lastStep = Time::Frame();
        copy.fullSize = fullSize;
        copy.shrunk = shrunk;
        const PixelRect changed = texture->TakeChanges();
        if (!copy.name || (copy.arriving && !copy.halvesMeanwhile)) {
            missing.push_back({&copy, shrunk, pixels});
        } else if (!changed.IsEmpty()) {
            const Timings::Part part("changed pixels");
            glBindTexture(GL_TEXTURE_2D, copy.name);
            Write(Premultiplied(texture->Pixels().Cropped(changed)), changed.x, changed.y);
            copy.halvesAreCurrent = false;
            if (copy.halvesApart) {
                copy.halvesApart = {};
                copy.hasHalves = false;
                _hasReplaced = true;
            }
            Change(copy.version);
        }
    }
    const Timings::Part part("evict");
    return Evict() || std::exchange(_hasReplaced, false);
}

void TextureStore::Prepare(float screenPixels, bool whole) {
    std::vector<Missing>& missing = _missing;
    PageDecoder& decoder = World::Get<PageDecoder>();
    _whole = whole;
    decoder.SetCopies(UploadedBytes());
    size_t aheadBytes = AddDecodedHalves();
    aheadBytes += Reshape(aheadBytes);
    for (const auto& [copy, shrunk, pixels] : missing) {
        if (!copy->arriving && !copy->source->FileName().empty()) decoder.Want(*copy->source, shrunk);
    }
    const auto mayBeLate = [&](const Missing& page) {
        return !whole && !page.copy->source->FileName().empty() && page.pixels < screenPixels * kLateShare;
    };
    // What the frame cannot do without counts first.
    size_t lateBytes = 0;
    for (const Missing& page : missing) {
        if (!mayBeLate(page)) lateBytes += page.copy->Bytes();
    }
    std::erase_if(missing, [&](const Missing& page) {
        const Texture& texture = *page.copy->source;
        if (!mayBeLate(page)) return false;
        const size_t bytes = page.copy->Bytes();
        const bool isReady = page.copy->arriving || decoder.IsDecoded(texture);
        if (!isReady || (lateBytes > 0 && lateBytes + bytes > kLateBytesAFrame)) return true;
        lateBytes += bytes;
        return false;
    });
    // Each as soon as it is ready, so that few decoded pages wait at once.
    while (!missing.empty()) {
        auto ready = std::ranges::find_if(missing, [&](const auto& use) {
            return use.copy->arriving || use.copy->source->FileName().empty() || decoder.IsDecoded(*use.copy->source);
        });
        if (ready == missing.end()) ready = missing.begin();
        // A page that first shows large and only shrunk, such as a picture on the title screen, is not uploaded whole.
        const bool halvesOnly = ready->shrunk && !ready->copy->fullSize && ready->pixels >= screenPixels * kLateShare;
        // One decoded ahead with no halves is uploaded whole and drawn so for the frame or two that a worker takes to
        // halve it, rather than halved in this frame.
        const bool withHalves =
            ready->shrunk && (whole || halvesOnly || !decoder.IsUnderWayWithoutHalves(*ready->copy->source));
        Upload(*ready->copy, withHalves, halvesOnly);
        decoder.SetCopies(UploadedBytes());
        missing.erase(ready);
    }
    // A few MiB a frame of the pages of a scene on its way, which its first frame then need not upload.
    for (auto& [texture, copy] : _copies) {
        if (copy.arriving && aheadBytes < kAheadBytesAFrame) aheadBytes += Arrive(copy, kAheadBytesAFrame - aheadBytes);
        if (!copy.arriving && copy.halvesMeanwhile && copy.shrunk) {
            KeepHalvesApart(copy, std::move(copy.halvesMeanwhile));
        } else if (!copy.arriving && copy.halvesMeanwhile) {
            copy.halvesMeanwhile = {};
            _hasReplaced = true;
        }
    }
    size_t bytes = 0;
    size_t expectedBytes = 0;
    size_t shownBytes = 0;
    for (const auto& [texture, copy] : _copies) {
        bytes += copy.Bytes();
        if (copy.IsKept()) {
            expectedBytes += copy.Bytes();
        } else if (std::abs(Time::Frame() - copy.lastStep) < kGraceSteps) {
            shownBytes += copy.Bytes();
        }
    }
    // What the other copies leave of the ceiling, within limits. For a part of the scene on show, only those on show
    // count: those of the part that a cover has switched off soon stop, and go as the budget needs. For a scene on its
    // way all count, since they all stay until it arrives.
    const bool isSoon = decoder.ExpectsSoon();
    const size_t others = isSoon ? shownBytes : bytes - expectedBytes;
    const size_t expectedLimit =
        std::clamp(kExpectedCeilingBytes - std::min(others, kExpectedCeilingBytes),
                   isSoon ? kLeastSoonBytes : kLeastExpectedBytes, PageDecoder::kExpectedBytes);
    if (expectedBytes < expectedLimit && aheadBytes < kAheadBytesAFrame) {
        if (auto expected = decoder.TakeExpected()) {
            const Timings::Part part("expected");
            Copy& copy = _copies[expected->first];
            if (!copy.name) {
                if (!copy.source) NoteComingBack(expected->first, copy);
                copy.source = expected->first;
                copy.lastStep = Time::Frame();
                copy.keptUntilStep = Time::Frame() + PageDecoder::kKeepSteps;
                const DecodedPage& page = *(copy.arriving = std::make_unique<DecodedPage>(std::move(expected->second)));
                copy.name = Gl::MakeTexture(page.pixels.width, page.pixels.height, GL_RGBA, int(page.halves.size()));
                copy.arrivedRows = 0;
                decoder.SetUploaded(*copy.source, true);
                Arrive(copy, kAheadBytesAFrame - aheadBytes);
                bytes += copy.Bytes();
                expectedBytes += copy.Bytes();
            }
            expected.reset();
            decoder.SetCopies(UploadedBytes());
        }
    }
    const auto left = [](size_t ceiling, size_t used) { return used < ceiling ? ceiling - used : 0; };
    decoder.SetRoom(left(kAheadCeilingBytes, bytes), left(expectedLimit, expectedBytes));
}

void TextureStore::NoteComingBack(const Texture* texture, Copy& copy) {
    const auto gone = _gone.find(texture);
    if (gone == _gone.end()) return;
    copy.comesBack = gone->second.source && Time::Frame() - gone->second.step < kComeBackSteps;
    _gone.erase(gone);
}

void TextureStore::Upload(Copy& copy, bool withHalves, bool halvesOnly) {
    const Timings::Part part("upload missing");
    if (copy.arriving) {
        Arrive(copy, std::numeric_limits<size_t>::max());
        return;
    }
    const Texture& texture = *copy.source;
    Change(copy.version);
    if (texture.FileName().empty()) {
        copy.name = Gl::MakeTexture(texture.Width(), texture.Height());
        Write(Premultiplied(texture.Pixels()), 0, 0);
        return;
    }
    try {
        DecodedPage page;
        {
            const Timings::Part taking("take decoded");
            page = World::Get<PageDecoder>().Take(texture, withHalves, halvesOnly);
        }
        if (halvesOnly && !page.halves.empty()) {
            page.pixels = {};
            UploadHalvesOnly(copy, page);
            World::Get<PageDecoder>().SetUploaded(texture, true);
        } else {
            Upload(copy, page);
        }
    } catch (const std::exception& error) {
        // A broken page is reported once and draws nothing.
        Log::Error("{}", error.what());
        copy.name = Gl::MakeTexture(1, 1);
        Write(Image(1, 1), 0, 0);
    }
}

void TextureStore::Upload(Copy& copy, const DecodedPage& page) {
    // Set before the first level, so that the driver makes room for the halves at once.
    copy.name = Gl::MakeTexture(page.pixels.width, page.pixels.height, GL_RGBA, int(page.halves.size()));
    copy.halvesApart = {};
    Write(page.pixels, 0, 0);
    for (int level = 1; const Image& half : page.halves) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, half.width, half.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     half.pixels.data());
    }
    copy.hasHalves = copy.halvesAreCurrent = copy.usesHalves = !page.halves.empty();
    Change(copy.version);
    World::Get<PageDecoder>().SetUploaded(*copy.source, true);
}

size_t TextureStore::Arrive(Copy& copy, size_t bytes) {
    const Timings::Part part("arrive");
    const DecodedPage& page = *copy.arriving;
    const Image& pixels = page.pixels;
    const size_t rowBytes = sizeof(Pixel) * pixels.width;
    const int rows = int(std::clamp<size_t>(bytes / rowBytes, 1, pixels.height - copy.arrivedRows));
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, copy.arrivedRows, pixels.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.pixels.data() + size_t(copy.arrivedRows) * pixels.width);
    copy.arrivedRows += rows;
    size_t uploaded = rows * rowBytes;
    if (copy.arrivedRows < pixels.height) return uploaded;
    for (int level = 1; const Image& half : page.halves) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, half.width, half.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     half.pixels.data());
        uploaded += sizeof(Pixel) * half.width * half.height;
    }
    copy.hasHalves = copy.halvesAreCurrent = copy.usesHalves = !page.halves.empty();
    copy.arriving.reset();
    Change(copy.version);
    return uploaded;
}

void TextureStore::AskForHalves(Copy& copy) {
    if (!std::exchange(copy.awaitsHalves, true)) World::Get<PageDecoder>().WantHalves(*copy.source);
}

size_t TextureStore::AddDecodedHalves() {
    const Timings::Part part("decoded halves");
    PageDecoder& decoder = World::Get<PageDecoder>();
    size_t bytes = 0;
    for (auto& [texture, copy] : _copies) {
        if (bytes >= kAheadBytesAFrame) break;
        if (!copy.awaitsHalves || !copy.source || !decoder.IsDecoded(*texture)) continue;
        copy.awaitsHalves = false;
        try {
            UploadHalves(copy, decoder.Take(*texture, true, true));
            bytes += copy.Bytes() / 4;
        } catch (const std::exception&) {
            // The page was read well enough for its first upload, and its report has been given.
        }
        decoder.SetCopies(UploadedBytes());
    }
    return bytes;
}

size_t TextureStore::Reshape(size_t bytes) {
    const Timings::Part part("reshape");
    PageDecoder& decoder = World::Get<PageDecoder>();
    size_t uploaded = 0;
    for (auto& [texture, copy] : _copies) {
        if (!copy.source || !copy.name || copy.arriving || copy.source->FileName().empty()) continue;
        const bool isShown = copy.lastFrame == _frame;
        if (copy.halvesOnly && isShown && copy.fullSize && !copy.awaitsWhole) {
            // Drawn from its halves meanwhile, a little soft, for the frame or two that it takes; they then stay apart
            // from it while it is drawn shrunk too.
            copy.awaitsWhole = true;
            decoder.Want(*texture, false);
        }
        if (copy.awaitsWhole && (_whole || (decoder.IsDecoded(*texture) && bytes + uploaded < kAheadBytesAFrame))) {
            copy.awaitsWhole = false;
            try {
                DecodedPage page = decoder.Take(*texture, false);
                copy.halvesOnly = false;
                copy.fullSizeStep = Time::Frame();
                copy.halvesOnlyAfterSteps = kComeBackSteps;
                if (_whole) {
                    Gl::Texture halves = std::move(copy.name);
                    Upload(copy, page);
                    if (copy.shrunk) KeepHalvesApart(copy, std::move(halves));
                    _hasReplaced = true;
                } else {
                    copy.halvesMeanwhile = std::move(copy.name);
                    copy.name = Gl::MakeTexture(page.pixels.width, page.pixels.height);
                    copy.hasHalves = true;
                    copy.arriving = std::make_unique<DecodedPage>(std::move(page));
                    copy.arrivedRows = 0;
                    uploaded += Arrive(copy, kAheadBytesAFrame - std::min(kAheadBytesAFrame, bytes + uploaded));
                }
            } catch (const std::exception&) {
                // The page was read well enough for its first upload, and its report has been given.
            }
            decoder.SetCopies(UploadedBytes());
            continue;
        }
        if (copy.awaitsHalvesOnly && (copy.fullSize && isShown)) {
            copy.awaitsHalvesOnly = false;
            decoder.Forget(*texture);
        }
        const bool isShrunkAWhile =
            isShown && !copy.IsKept() &&
            Time::Frame() - copy.fullSizeStep >= std::max(kHalvesOnlySteps, copy.halvesOnlyAfterSteps);
        if (!copy.halvesOnly && !copy.awaitsHalvesOnly && !copy.awaitsHalves && isShrunkAWhile && copy.halvesApart) {
            // Its halves are a texture of their own already: the whole page goes, and nothing is read again.
            copy.name = std::move(copy.halvesApart);
            copy.halvesApart = {};
            copy.halvesOnly = copy.hasHalves = copy.halvesAreCurrent = true;
            copy.usesHalves = kHalvings > 1;
            Change(copy.version);
            _hasReplaced = true;
            decoder.SetCopies(UploadedBytes());
        } else if (!copy.halvesOnly && !copy.awaitsHalvesOnly && !copy.awaitsHalves && isShrunkAWhile) {
            copy.awaitsHalvesOnly = true;
            decoder.WantHalves(*texture, true);
        } else if (copy.awaitsHalvesOnly && decoder.IsDecoded(*texture) && bytes + uploaded < kAheadBytesAFrame) {
            copy.awaitsHalvesOnly = false;
            try {
                UploadHalvesOnly(copy, decoder.Take(*texture, true, true));
                uploaded += copy.Bytes();
                _hasReplaced = true;
            } catch (const std::exception&) {
                // As above.
            }
            decoder.SetCopies(UploadedBytes());
        }
    }
    return uploaded;
}

Gl::Texture TextureStore::HalvesTexture(const DecodedPage& page) {
    const Image& first = page.halves.front();
    Gl::Texture name = Gl::MakeTexture(first.width, first.height, GL_RGBA, int(page.halves.size()) - 1);
    Write(first, 0, 0);
    for (int level = 1; level < int(page.halves.size()); ++level) {
        const Image& half = page.halves[level];
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, half.width, half.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     half.pixels.data());
    }
    return name;
}

void TextureStore::KeepHalvesApart(Copy& copy, Gl::Texture halves) {
    glBindTexture(GL_TEXTURE_2D, halves);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    copy.halvesApart = std::move(halves);
    copy.hasHalves = copy.halvesAreCurrent = true;
    Change(copy.version);
}

void TextureStore::UploadHalvesOnly(Copy& copy, const DecodedPage& page) {
    if (page.halves.empty()) return;
    copy.name = HalvesTexture(page);
    copy.halvesApart = {};
    copy.halvesOnly = copy.hasHalves = copy.halvesAreCurrent = true;
    copy.usesHalves = page.halves.size() > 1;
    Change(copy.version);
}

void TextureStore::UploadHalves(Copy& copy, const DecodedPage& page) {
    if (page.halves.empty()) return;
    copy.halvesApart = HalvesTexture(page);
    copy.hasHalves = copy.halvesAreCurrent = true;
    Change(copy.version);
}

// Software GL makes halves by drawing, with a shader that it builds first; halving here is quicker, even when a page
// must be read again for it. What changes later, and large pages, which would be in memory twice meanwhile, are halved
// by the GL.
void TextureStore::AddHalves(Copy& copy) {
    const Timings::Part part("halve here");
    const Texture& texture = *copy.source;
    try {
        if (std::exchange(copy.awaitsHalves, false)) {
            UploadHalves(copy, World::Get<PageDecoder>().Take(texture, true, true));
            return;
        }
        DecodedPage page;
        if (texture.FileName().empty()) {
            page.pixels = Premultiplied(texture.Pixels());
            page.AddHalves();
        } else {
            page = World::Get<PageDecoder>().Take(texture, true);
        }
        Upload(copy, page);
        page = {};
        World::Get<PageDecoder>().SetCopies(UploadedBytes());
    } catch (const std::exception&) {
        // The page was read well enough for its first upload, and its report has been given.
    }
}

size_t TextureStore::UploadedBytes() const {
    size_t bytes = 0;
    for (const auto& [texture, copy] : _copies) {
        // An arriving page is in memory twice.
        if (copy.name) bytes += copy.arriving ? 2 * copy.Bytes() : copy.Bytes();
    }
    // Pages that came back and wait out of use stay beyond the decoder's ceiling too, rather than keep a page of what
    // comes next from being decoded ahead.
    return bytes - std::min(bytes, _comingBackBytes);
}

bool TextureStore::Evict() {
    PageDecoder& decoder = World::Get<PageDecoder>();
    // An uploaded page expected again waits for its showing as if it had just been uploaded for it, and is halved
    // meanwhile if it will be shown shrunk, rather than in the frame that first shows it so. First, so that a part
    // going out does not take with it what the next expects.
    for (const auto& [texture, withHalves] : decoder.TakeExpectedAgain()) {
        const auto found = texture ? _copies.find(texture.Get()) : _copies.end();
        if (found == _copies.end() || !found->second.name) continue;
        Copy& copy = found->second;
        copy.keptUntilStep = Time::Frame() + PageDecoder::kKeepSteps;
        if (copy.lastFrame != _frame) copy.lastFrame = 0;
        if (withHalves && !copy.hasHalves && !copy.arriving && !texture->FileName().empty()) AskForHalves(copy);
    }
    const auto letGo = [this](Copy& copy) {
        if (copy.lastFrame == _frame || Time::Frame() < copy.keptUntilStep) return;
        // First in line, past its grace.
        copy.lastFrame = copy.keptUntilStep = 0;
        copy.lastStep = std::numeric_limits<std::int64_t>::min() / 2;
    };
    for (const Ref<const Texture>& texture : decoder.TakeLetGo()) {
        if (const auto found = texture ? _copies.find(texture.Get()) : _copies.end(); found != _copies.end())
            letGo(found->second);
    }
    if (decoder.TakeLetGoOfAll()) {
        for (auto& [texture, copy] : _copies) letGo(copy);
    }
    std::erase_if(_gone, [](const auto& entry) {
        return !entry.second.source || Time::Frame() - entry.second.step >= kComeBackSteps;
    });
    size_t bytes = 0;
    for (const auto& [texture, copy] : _copies) bytes += copy.Bytes();
    bool hasEvicted = false;
    const auto isPast = [](const Copy& copy) {
        return !copy.IsKept() && std::abs(Time::Frame() - copy.lastStep) >= kGraceSteps;
    };
    const auto comesBack = [](const Copy& copy) { return copy.comesBack && copy.lastFrame > 0 && copy.name; };
    size_t backBytes = 0;
    for (const auto& [texture, copy] : _copies) {
        if (comesBack(copy) && isPast(copy)) backBytes += copy.Bytes();
    }
    _comingBackBytes = 0;
    while (bytes > _budgetBytes) {
        // The one drawn longest ago, of those past their grace and not kept for what comes.
        const auto order = [&](const Copy& copy) {
            if (!isPast(copy) || (comesBack(copy) && backBytes <= kComeBackBytes))
                return std::numeric_limits<std::int64_t>::max();
            // One let go with its scene is first in line all the same.
            return copy.comesBack && copy.lastFrame > 0 ? copy.lastFrame + kComeBackFrames : copy.lastFrame;
        };
        const auto oldest = std::ranges::min_element(_copies, {}, [&](auto& entry) { return order(entry.second); });
        if (order(oldest->second) == std::numeric_limits<std::int64_t>::max()) break;
        bytes -= oldest->second.Bytes();
        if (comesBack(oldest->second)) backBytes -= oldest->second.Bytes();
        hasEvicted |= oldest->second.name != 0;
        if (oldest->second.source) {
            _gone[oldest->first] = {oldest->second.source, Time::Frame()};
            World::Get<PageDecoder>().SetUploaded(*oldest->second.source, false);
            const Copy& gone = oldest->second;
            if (gone.awaitsHalves || gone.awaitsHalvesOnly || gone.awaitsWhole)
                World::Get<PageDecoder>().Forget(*gone.source);
        }
        _copies.erase(oldest);
    }
    if (bytes > _budgetBytes && backBytes <= kComeBackBytes)
        _comingBackBytes = std::min(backBytes, bytes - _budgetBytes);
    return hasEvicted;
}

void TextureStore::Bind(const Texture& texture, bool shrunk) {
    Copy& copy = _copies.at(&texture);
    if (copy.arriving && copy.halvesMeanwhile) {
        glBindTexture(GL_TEXTURE_2D, copy.halvesMeanwhile);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        return;
    }
    if (shrunk && !copy.hasHalves && !texture.FileName().empty() && !_whole) {
        AskForHalves(copy);
        shrunk = false;
    } else if (shrunk && !copy.hasHalves && texture.Width() * texture.Height() <= kHalvedHereMaxPixels) {
        AddHalves(copy);
    }
    // Sampled at under half its size, a page shows its halves alone: so do they apart from it.
    if (shrunk && copy.halvesApart) {
        glBindTexture(GL_TEXTURE_2D, copy.halvesApart);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (shrunk && !copy.halvesAreCurrent) {
        const Timings::Part part("driver halves");
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kHalvings);
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.hasHalves = copy.halvesAreCurrent = true;
        Change(copy.version);
        if (std::exchange(copy.awaitsHalves, false)) World::Get<PageDecoder>().Forget(texture);
    }
    if (std::exchange(copy.usesHalves, shrunk) != shrunk) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
}

}  // namespace Engine
