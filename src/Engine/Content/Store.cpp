/*
 * Writes and reads one file that holds many: a head, an index of names with places and sizes, then
 * the contents. Pack builds it in memory; the constructor loads only the index and keeps the
 * descriptor open, from which Read fetches one file at a time. Numbers go through Put and
 * Reader::Take, so both sides must keep the same order and widths. Equal stored and full sizes
 * mark a file kept as it is, so Pack accepts a deflated form only when it is smaller.
 */
#include "Engine/Content/Store.h"

#include <fcntl.h>
#include <libdeflate.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view kMagic = "VSTORE1\n";
// The magic, the number of files and where the first of them begins.
constexpr size_t kHeadSize = kMagic.size() + sizeof(std::uint32_t) + sizeof(std::uint64_t);
constexpr int kLevel = 9;

// Lowest byte first, whatever the machine's own order: a 16-bit 258 becomes the bytes 2 and 1.
template <class Number>
void Put(std::string& out, Number number) {
    for (size_t i = 0; i < sizeof(Number); ++i) out += char(std::uint64_t(number) >> (8 * i) & 0xff);
}

// Walks through bytes it does not own. Each call uses up what it returns, so calls must come in
// the order in which Pack wrote.
class Reader {
public:
    Reader(std::string_view bytes, const std::string& file) : _bytes(bytes), _file(file) {}

    template <class Number>
    Number Take() {
        const std::string_view part = Bytes(sizeof(Number));
        std::uint64_t number = 0;
        for (size_t i = 0; i < sizeof(Number); ++i) number |= std::uint64_t(std::uint8_t(part[i])) << (8 * i);
        return Number(number);
    }
    std::string_view Bytes(size_t count) {
        if (_bytes.size() < count) throw std::runtime_error(_file + " is cut short");
        const std::string_view part = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        return part;
    }

private:
    std::string_view _bytes;
    const std::string& _file;
};

std::string Deflate(std::string_view bytes) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kLevel), libdeflate_free_compressor);
    // The bound is the worst case, so the stream fits; the resize then cuts it to the size really
    // written.
    std::string stream(libdeflate_deflate_compress_bound(compressor.get(), bytes.size()), '\0');
    stream.resize(
        libdeflate_deflate_compress(compressor.get(), bytes.data(), bytes.size(), stream.data(), stream.size()));
    return stream;
}

// Needs the exact size, as a raw deflate stream does not carry it; libdeflate also fails a stream
// that yields less, because no place for a real length is given. Failure gives an empty string,
// which Read notices by its size.
std::string Inflate(std::string_view stream, size_t size) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::string bytes(size, '\0');
    if (libdeflate_deflate_decompress(decompressor.get(), stream.data(), stream.size(), bytes.data(), size, nullptr) !=
        LIBDEFLATE_SUCCESS) {
        return {};
    }
    return bytes;
}

// pread leaves the descriptor's position alone, so reads do not disturb one another. A short read
// goes on from where it stopped, an interrupted one is repeated, and reaching the end of the file
// before count bytes is a failure.
bool ReadAt(int descriptor, std::uint64_t at, char* out, size_t count) {
    while (count > 0) {
        const ssize_t read = pread(descriptor, out, count, off_t(at));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return false;
        at += read;
        out += read;
        count -= read;
    }
    return true;
}

// The closing slash keeps "ui" from matching "uikit/a.png".
std::string AsFolder(const std::string& folder) { return folder.ends_with('/') ? folder : folder + '/'; }

}  // namespace

std::string Store::Pack(const std::map<std::string, std::string>& files) {
    // Deflated only where that saves at least an eighth, as judged by its beginning: clips and pages are compressed
    // already, and trying the whole of them would take long for nothing.
    constexpr size_t kProbe = 64 << 10;
    std::vector<std::optional<std::string>> deflated;
    size_t indexEnd = kHeadSize;
    size_t dataSize = 0;
    for (const auto& [name, bytes] : files) {
        // The index holds the length of a name in 16 bits and sizes in 32; anything larger would
        // be cut without notice.
        if (name.empty() || name.size() > UINT16_MAX || bytes.size() > UINT32_MAX) {
            throw std::invalid_argument("a store cannot hold \"" + name + "\"");
        }
        const auto shrinks = [](std::string_view part, size_t smaller) {
            // 800 bytes must come out below 700. The comparison is strict even where the eighth
            // rounds to zero, so a deflated file is never as long as the original, and an empty
            // file is never deflated.
            return smaller < part.size() - part.size() / 8;
        };
        const std::string_view probe = std::string_view(bytes).substr(0, kProbe);
        std::optional<std::string>& packed = deflated.emplace_back();
        if (shrinks(probe, Deflate(probe).size())) {
            packed = Deflate(bytes);
            // A file may begin compressible and go on otherwise, so the whole is judged again.
            if (!shrinks(bytes, packed->size())) packed.reset();
        }
        // Must agree with what is put for each entry below. With a single file "a.txt" the index
        // ends at 20 + 2 + 5 + 8 + 8 = 43, which is where its bytes begin.
        indexEnd += sizeof(std::uint16_t) + name.size() + sizeof(std::uint64_t) + 2 * sizeof(std::uint32_t);
        dataSize += packed ? packed->size() : bytes.size();
    }

    std::string out(kMagic);
    out.reserve(indexEnd + dataSize);
    Put(out, std::uint32_t(files.size()));
    Put(out, std::uint64_t(indexEnd));
    std::uint64_t at = indexEnd;
    size_t i = 0;
    for (const auto& [name, bytes] : files) {
        const size_t stored = deflated[i] ? deflated[i]->size() : bytes.size();
        Put(out, std::uint16_t(name.size()));
        out += name;
        Put(out, at);
        Put(out, std::uint32_t(stored));
        Put(out, std::uint32_t(bytes.size()));
        at += stored;
        ++i;
    }
    i = 0;
    for (const auto& [name, bytes] : files) {
        out += deflated[i] ? *deflated[i] : bytes;
        ++i;
    }
    return out;
}

Store::Store(const std::filesystem::path& file) : _file(file) {
    _descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_descriptor < 0) throw std::runtime_error("cannot read " + file.string() + ": " + std::strerror(errno));
    try {
        const std::uint64_t fileSize = std::filesystem::file_size(file);
        std::string head(kHeadSize, '\0');
        if (fileSize < kHeadSize || !ReadAt(_descriptor, 0, head.data(), head.size()) || !head.starts_with(kMagic)) {
            throw std::runtime_error(file.string() + " is no store");
        }
        Reader header(std::string_view(head).substr(kMagic.size()), file);
        const auto count = header.Take<std::uint32_t>();
        const auto indexEnd = header.Take<std::uint64_t>();
        // Comes before the subtraction below, which would wrap around for an end inside the head.
        if (indexEnd < kHeadSize || indexEnd > fileSize) throw std::runtime_error(file.string() + " is damaged");
        std::string index(indexEnd - kHeadSize, '\0');
        if (!ReadAt(_descriptor, kHeadSize, index.data(), index.size())) {
            throw std::runtime_error("cannot read " + file.string());
        }
        Reader reader(index, file);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string name(reader.Bytes(reader.Take<std::uint16_t>()));
            // Braces evaluate from left to right, so the three numbers are taken in the order of
            // the file; function arguments would not promise that.
            const Entry entry{reader.Take<std::uint64_t>(), reader.Take<std::uint32_t>(), reader.Take<std::uint32_t>()};
            if (entry.at < indexEnd || entry.at + entry.storedSize > fileSize) {
                throw std::runtime_error(file.string() + " is damaged");
            }
            _entries.emplace(std::move(name), entry);
        }
    } catch (...) {
        // The destructor does not run when the constructor throws.
        close(_descriptor);
        throw;
    }
}

Store::~Store() { close(_descriptor); }

bool Store::HasFolder(const std::string& folder) const {
    const std::string prefix = AsFolder(folder);
    // Names are sorted, so those sharing the prefix stand together, and lower_bound finds the
    // first of them.
    const auto next = _entries.lower_bound(prefix);
    return next != _entries.end() && next->first.starts_with(prefix);
}

std::uint64_t Store::FolderSize(const std::string& folder) const {
    const std::string prefix = AsFolder(folder);
    std::uint64_t total = 0;
    for (auto entry = _entries.lower_bound(prefix); entry != _entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        total += entry->second.size;
    }
    return total;
}

std::optional<std::string> Store::Read(const std::string& name) const {
    const auto found = _entries.find(name);
    if (found == _entries.end()) return std::nullopt;
    const Entry& entry = found->second;
    std::string stored(entry.storedSize, '\0');
    if (!ReadAt(_descriptor, entry.at, stored.data(), stored.size())) {
        throw std::runtime_error("cannot read " + name + " in " + _file.string());
    }
    if (entry.storedSize == entry.size) return stored;
    std::string bytes = Inflate(stored, entry.size);
    if (bytes.size() != entry.size) throw std::runtime_error(name + " in " + _file.string() + " is damaged");
    return bytes;
}

}  // namespace Engine
