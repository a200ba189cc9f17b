/*
 * Parses a text table into a map from element name to inner text.
 */
#include "Module/Localize/Scripts/XmlManager.h"

#include "Engine/Core/Log.h"

namespace Brelo::Module::Localize {

std::vector<Engine::XmlElement> XmlManager::Entries(const std::string& xml) {
    Engine::XmlElement root = Engine::XmlElement::Parse(xml);
    // Throws for a wrong root, so callers that must go on have to catch it.
    if (root.name != "data") throw std::runtime_error("the root of a table must be <data>, not <" + root.name + ">");
    // The move is explicit because a member of a local is not moved by itself on return.
    return std::move(root.children);
}

std::map<std::string, std::string> XmlManager::ReadXmlToDicString(const std::string& xml) {
    Engine::Log::Debug("{}", xml);
    std::map<std::string, std::string> texts;
    // If a name occurs twice, emplace keeps the first text.
    for (const Engine::XmlElement& entry : Entries(xml)) texts.emplace(entry.LocalName(), entry.innerText);
    return texts;
}

}  // namespace Brelo::Module::Localize
