/*
 * Finds shaders by name through the asset catalogue that is current.
 */
#include "engine/render/Shader.h"

#include "engine/assets/AssetCatalog.h"

namespace engine {

std::shared_ptr<Shader> Shader::Find(const std::string& name) { return AssetCatalog::Current().Load<Shader>(name); }

}  // namespace engine
