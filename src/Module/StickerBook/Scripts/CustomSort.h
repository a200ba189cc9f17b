#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Module/Input/Scripts/UserInput.h"

namespace Brelo::Module::StickerBook {

// Orders touch targets by the picture on their own object, the highest first.
struct CustomSort {
    // Negative when x comes first.
    static int Compare(const Input::UserInput& x, const Input::UserInput& y) {
        return (OrderOf(x) < OrderOf(y)) - (OrderOf(x) > OrderOf(y));
    }
    bool operator()(const Input::UserInput& x, const Input::UserInput& y) const { return Compare(x, y) < 0; }

private:
    static int OrderOf(const Input::UserInput& target) {
        const Ref<SpriteRenderer> picture = target.GetComponent<SpriteRenderer>();
        return picture ? picture->sortingOrder : 0;
    }
};

}  // namespace Brelo::Module::StickerBook
