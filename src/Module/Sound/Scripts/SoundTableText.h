#pragma once

#include <list>

#include "Module/Sound/Scripts/SoundSource.h"

// The rows of a .sounds.yaml file.
namespace Brelo::Module::Sound::SoundTableText {

// Hands over each row, without clips, with the place where it is written.
void Read(const DataNode& file, const std::function<void(SoundSource, const DataNode&)>& take);
// Leaves out every field that has its default.
std::string Write(const std::vector<std::string>& includes, const std::list<SoundSource>& rows);

}  // namespace Brelo::Module::Sound::SoundTableText
