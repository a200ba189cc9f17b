#include "Engine/Content/Fields.h"
#include "Module/Core/Scripts/Singleton.h"

namespace Brelo::Module::CommonScene {

// Marks a scene as belonging to a build with adverts. It does nothing at run time.
class AdsBuild : public Component {};

REGISTER_COMPONENT(AdsBuild);

}  // namespace Brelo::Module::CommonScene
