/*
 * Keeps the table of generations that lets weak handles notice a destroyed target. Each Tracked
 * takes a slot and remembers its generation; expiring raises the slot's generation, so every Life
 * copied earlier stops matching, and frees the slot for reuse.
 */
#include "Engine/Core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct LifeTable {
    std::vector<std::uint32_t> generations{0};  // Slot 0 stands for nothing.
    std::vector<std::uint32_t> freeSlots;
};

LifeTable& Table() {
    static LifeTable table;
    return table;
}

}  // namespace

Tracked::Tracked() {
    LifeTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(table.generations.size());
        table.generations.push_back(0);
        // push_back may have moved the array, so the pointer that Life::IsAlive reads through must
        // be set anew.
        Life::generations = table.generations.data();
    }
    _life = {table.freeSlots.back(), table.generations[table.freeSlots.back()]};
    table.freeSlots.pop_back();
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
    // Makes a second call harmless: after an early Expire the destructor must not free the slot
    // twice.
    if (!_life.IsAlive()) return;
    ++Table().generations[_life.slot];
    Table().freeSlots.push_back(_life.slot);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // Searching back from the first < keeps template arguments whole: "Engine::List<Engine::Item>"
    // becomes "List<Engine::Item>".
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

void ThrowEmptyRef(const char* function) {
    const std::string_view signature = function;
    const size_t type = signature.find('[');
    throw std::logic_error("used an empty or destroyed handle " +
                           std::string(signature.substr(type == std::string_view::npos ? 0 : type)));
}

}  // namespace Engine
