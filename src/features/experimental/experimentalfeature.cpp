/*
 * Writes a feature's switch as text, closed by a semicolon so that items can be joined.
 */
#include "features/experimental/experimentalfeature.h"

namespace chronark {

std::string ExperimentalFeature::get_config() const {
    return config_name() + "=" + (active_ ? "True" : "False") + ";";
}

}  // namespace chronark
