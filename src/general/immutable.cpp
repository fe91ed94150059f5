/*
 * Holds the parts of the dictionaries and records that need no template: the debug texts and the
 * checks on field names. Values are turned into text first and entries_debug_text only lays the
 * finished pairs out, so nested texts gain their indentation level by level. RecordKindBase
 * collects the reserved names once, in its constructor, and afterwards only looks names up.
 */
#include "general/immutable.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace chronark {

namespace {

// The operations every record has; no field may take their names.
constexpr std::array<std::string_view, 9> kRecordOperations = {
    "update", "get", "contains", "size", "items", "debug_text", "make", "kind", "remove"};

}  // namespace

std::string quoted_text(std::string_view text) {
    const bool has_single = text.find('\'') != std::string_view::npos;
    const bool has_double = text.find('"') != std::string_view::npos;
    // The text it's is put between double quotes unescaped; with both kinds of quote present,
    // single quotes enclose it and the inner ones are escaped.
    const char quote = has_single && !has_double ? '"' : '\'';
    std::string result(1, quote);
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for control
        // characters; as unsigned they are copied unchanged, which keeps UTF-8 text intact.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == quote) {
            result += '\\';
            result += c;
        } else if (c == '\n') {
            result += "\\n";
        } else if (c == '\r') {
            result += "\\r";
        } else if (c == '\t') {
            result += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            constexpr std::string_view kHex = "0123456789abcdef";
            result += "\\x";
            // The high four bits come first: byte 0x1b gives the digits 1 and b.
            result += kHex[byte >> 4];
            result += kHex[byte & 0xf];
        } else {
            result += c;
        }
    }
    result += quote;
    return result;
}

std::string debug_text(std::monostate) {
    return "None";
}

std::string debug_text(bool value) {
    return value ? "True" : "False";
}

std::string debug_text(int value) {
    return std::to_string(value);
}

std::string debug_text(std::int64_t value) {
    return std::to_string(value);
}

std::string debug_text(const std::string& value) {
    return quoted_text(value);
}

namespace immutable_detail {

std::string entries_debug_text(std::string_view kind,
                               const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string result(kind);
    result += "({\n";
    for (const auto& [key, value] : entries) {
        result += "  ";
        result += key;
        result += ": ";
        // Each line break inside a value gets two more spaces after it, so an entry nested one
        // level down starts four spaces in.
        for (const char c : value) {
            result += c;
            if (c == '\n') {
                result += "  ";
            }
        }
        result += ",\n";
    }
    result += "})";
    return result;
}

}  // namespace immutable_detail

RecordKindBase::RecordKindBase(std::string name, std::vector<std::string> field_names,
                               const RecordKindBase* base)
    : name_(std::move(name)), field_names_(std::move(field_names)) {
    reserved_.assign(kRecordOperations.begin(), kRecordOperations.end());
    // The base's reserved names already include those of its own bases, so one step covers the
    // whole chain.
    if (base != nullptr) {
        reserved_.insert(reserved_.end(), base->reserved_.begin(), base->reserved_.end());
        reserved_.insert(reserved_.end(), base->field_names_.begin(), base->field_names_.end());
    }
    // This must follow the gathering above, or a field could repeat one that a base declares.
    for (const auto& field : field_names_) {
        if (is_reserved(field)) {
            throw ValueError(quoted_text(field) + " is a reserved field name");
        }
    }
}

bool RecordKindBase::is_reserved(std::string_view name) const {
    return std::find(reserved_.begin(), reserved_.end(), name) != reserved_.end();
}

std::size_t RecordKindBase::field_position(std::string_view name) const {
    const auto it = std::find(field_names_.begin(), field_names_.end(), name);
    if (it == field_names_.end()) {
        throw ValueError(quoted_text(name) + " is not a valid field of " + name_);
    }
    // RecordKind uses this as an index into its accessors, whose order matches because the names
    // were listed from them.
    return static_cast<std::size_t>(it - field_names_.begin());
}

}  // namespace chronark
