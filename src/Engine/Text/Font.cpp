/*
 * Builds a Font from its row in the fonts table and throws when no row has the name.
 */
#include "Engine/Text/Font.h"

namespace Engine {

Asset<Font> Font::Load(const std::string& name) {
    const DataNode table = Content::ReadYaml("Fonts/fonts.yaml");
    const DataNode* row = name.empty() ? &table.AsMap().at(0) : table.Find(name);
    if (!row) throw std::runtime_error("there is no font \"" + name + "\"");
    row->AllowOnly({"families", "weight", "thicken"});
    // The name is the row's key, not the argument, which may be empty. A row may leave out thicken
    // and then gets 0.
    return std::make_shared<Font>(Font{row->key, row->Require("families").AsText(), row->Require("weight").AsInt(),
                                       row->Find("thicken") ? (*row)["thicken"].AsFloat() : 0});
}

}  // namespace Engine
