#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Storage/Xml.h"

namespace Brelo::Module::Localize {

// A record that is read from the attributes of one element.
class IXmlReadableData {
public:
    virtual ~IXmlReadableData() = default;
    virtual void Initialize(const std::map<std::string, std::string>& attributes) = 0;
};

// Reads the children of the root element "data". Each throws when the text has no such root or is not well formed.
class XmlManager {
public:
    static std::map<std::string, std::string> ReadXmlToDicString(const std::string& xml);

    template <std::derived_from<IXmlReadableData> T>
    static std::map<std::string, T> ReadXmlToDic(const std::string& xml) {
        std::map<std::string, T> records;
        for (const Engine::XmlElement& entry : Entries(xml)) records[entry.name].Initialize(entry.attributes);
        return records;
    }

    template <std::derived_from<IXmlReadableData> T>
    static std::vector<T> ReadXmlToList(const std::string& xml) {
        std::vector<T> records;
        for (const Engine::XmlElement& entry : Entries(xml)) records.emplace_back().Initialize(entry.attributes);
        return records;
    }

private:
    static std::vector<Engine::XmlElement> Entries(const std::string& xml);
};

}  // namespace Brelo::Module::Localize
