#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace chronark {

template <typename Key, typename Signature>
class MethodContainer;

// A table, filled once, that picks an operation by a key, with a default for keys it does
// not hold; the canvas input handlers pick their mouse action by the modifier keys held.
// With bool keys the pairs are conditions: selecting true gives the operation of the first
// pair whose key is true. With other keys a later pair with an equal key replaces the
// earlier one. Without a default, an unknown key selects an operation that does nothing
// (and answers a value-initialised result).
template <typename Key, typename R, typename... Args>
class MethodContainer<Key, R(Args...)> {
  public:
    using Method = std::function<R(Args...)>;

    explicit MethodContainer(std::vector<std::pair<Key, Method>> pairs, Method default_method = {})
        : default_(default_method ? std::move(default_method) : Method(do_nothing)) {
        for (auto& [key, method] : pairs) {
            if constexpr (std::is_same_v<Key, bool>) {
                if (key) {
                    methods_.emplace(true, std::move(method));
                    break;
                }
            } else {
                methods_.insert_or_assign(key, std::move(method));
            }
        }
    }

    const Method& select(const Key& key) const {
        auto found = methods_.find(key);
        return found != methods_.end() ? found->second : default_;
    }

  private:
    static R do_nothing(Args...) {
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    }

    std::map<Key, Method> methods_;
    Method default_;
};

}  // namespace chronark
