#pragma once

#include "drassel/layouterror.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace chronark::drassel {

// A layout variable's value, or an attribute value: a text, a truth value, a list of texts,
// or any object a view hands over (the settings, a time type, a callback).
class Value {
  public:
    Value(std::string text) : value_(std::move(text)) {}
    Value(const char* text) : value_(std::string(text)) {}
    Value(bool truth) : value_(truth) {}
    Value(std::vector<std::string> texts) : value_(std::move(texts)) {}
    // Any other object, held by value (hand over pointers for objects that are shared).
    template <class T>
    static Value object(T object) {
        Value value(false);
        value.value_ = std::any(std::move(object));
        return value;
    }

    const std::string* text() const { return std::get_if<std::string>(&value_); }
    const bool* truth() const { return std::get_if<bool>(&value_); }
    const std::vector<std::string>* texts() const {
        return std::get_if<std::vector<std::string>>(&value_);
    }
    template <class T>
    const T* object() const {
        const auto* held = std::get_if<std::any>(&value_);
        return held == nullptr ? nullptr : std::any_cast<T>(held);
    }

    bool is_false() const { return truth() != nullptr && !*truth(); }

  private:
    std::variant<std::string, bool, std::vector<std::string>, std::any> value_;
};

using Variables = std::map<std::string, Value, std::less<>>;

// The attributes a component is made with, after variables are filled in. A component
// takes each attribute it understands; one it leaves untaken is a fault of the layout.
class Attributes {
  public:
    Attributes(std::string tag, std::string layout)
        : tag_(std::move(tag)), layout_(std::move(layout)) {}

    void add(std::string name, Value value) {
        values_.insert_or_assign(std::move(name), std::move(value));
    }
    void set_size(std::pair<int, int> size) { size_ = size; }
    void set_style(long style) { style_ = style; }

    // The size from `width` and `height` (-1 for the one not given), when either was.
    std::optional<std::pair<int, int>> size() const { return size_; }
    // The toolkit style flags named in `style`, 0 when none.
    long style() const { return style_; }

    bool has(std::string_view name) const { return values_.contains(name); }
    // Takes the attribute as a text; the fallback when it is not there. An attribute of
    // another kind fails.
    std::string take_text(std::string_view name, std::string_view fallback = {});
    bool take_truth(std::string_view name, bool fallback);
    // A whole number written as text.
    int take_integer(std::string_view name, int fallback);
    std::vector<std::string> take_texts(std::string_view name);
    // An object handed over in a variable; nothing when the attribute is not there.
    template <class T>
    std::optional<T> take_object(std::string_view name) {
        const auto found = values_.find(name);
        if (found == values_.end()) {
            return std::nullopt;
        }
        const T* object = found->second.template object<T>();
        if (object == nullptr) {
            fail_kind(name, "an object of the kind the component needs");
        }
        T result = *object;
        values_.erase(found);
        return result;
    }

    // The names of the attributes no one took.
    std::vector<std::string> untaken() const;
    const std::string& tag() const { return tag_; }
    // A LayoutError naming the component and quoting its layout text.
    [[noreturn]] void fail(const std::string& message) const;

  private:
    [[noreturn]] void fail_kind(std::string_view name, std::string_view kind) const;

    std::string tag_;
    std::string layout_;
    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::pair<int, int>> size_;
    long style_ = 0;
};

}  // namespace chronark::drassel
