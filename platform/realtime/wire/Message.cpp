/*
 * Turns messages into frames and back by walking the references that each record's `fields()` ties
 * together, so one list of fields fixes the order in both directions. `encode` writes the
 * variant's index and the fields into a body, then puts the body's length before it. `decode`
 * expects the body without that length, makes a blank message of the announced type and fills it
 * in place. Every `put` in `Writer` needs a `take` in `Reader` that reads the same bytes.
 */
#include "realtime/wire/Message.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace realtime::wire {
namespace {

template <class T>
concept Record = requires(T record) {
    record.fields();
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

class Writer {
public:
    // The high byte goes first: 258 becomes the bytes 0, 0, 1, 2.
    void put(int number) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(static_cast<unsigned>(number) >> shift);
    }
    void put(bool flag) { bytes += static_cast<char>(flag); }
    void put(Enumeration auto value) { put(static_cast<int>(value)); }
    void put(const std::string& text) {
        putLength(text.size());
        bytes += text;
    }
    void put(const Properties& properties) {
        putLength(properties.size());
        for (const auto& [key, value] : properties) {
            put(key);
            put(value);
        }
    }
    template <class T>
    void put(std::vector<T>& list) {
        putLength(list.size());
        for (T& element : list) put(element);
    }
    void put(Record auto& record) {
        std::apply([&](auto&... field) { (put(field), ...); }, record.fields());
    }
    void putLength(std::size_t length) { put(static_cast<int>(length)); }

    std::string bytes;
};

/// Each `take` tells whether the bytes held the value.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    bool atEnd() const { return rest_.empty(); }

    bool take(int& number) {
        if (rest_.size() < kLengthBytes) return false;
        number = static_cast<int>(decodeLength(rest_));
        rest_.remove_prefix(kLengthBytes);
        return true;
    }
    bool take(bool& flag) {
        if (rest_.empty()) return false;
        flag = rest_.front() != 0;
        rest_.remove_prefix(1);
        return true;
    }
    template <Enumeration T>
    bool take(T& value) {
        int number = 0;
        const bool taken = take(number);
        value = static_cast<T>(number);
        return taken;
    }
    bool take(std::string& text) {
        int length = 0;
        if (!takeLength(length)) return false;
        text = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return true;
    }
    bool take(Properties& properties) {
        return takeEach([&] {
            std::string key;
            // The key must be read before the map is indexed with it. A repeated key leaves one
            // entry, with the later value.
            return take(key) && take(properties[key]);
        });
    }
    template <class T>
    bool take(std::vector<T>& list) {
        return takeEach([&] { return take(list.emplace_back()); });
    }
    bool take(Record auto& record) {
        // The fold stops at the first field that cannot be read, leaving the later ones at their
        // defaults.
        return std::apply([&](auto&... field) { return (take(field) && ...); }, record.fields());
    }

private:
    // The length itself is taken off before `rest_` is measured. The bound suits counts too, as
    // every element takes at least four bytes: with 10 bytes left, a count of 11 is refused before
    // any element is built.
    bool takeLength(int& length) { return take(length) && length >= 0 && length <= std::ssize(rest_); }

    template <class TakeOne>
    bool takeEach(TakeOne takeOne) {
        int count = 0;
        if (!takeLength(count)) return false;
        while (count-- > 0) {
            if (!takeOne()) return false;
        }
        return true;
    }

    std::string_view rest_;
};

template <std::size_t... kIndex>
std::optional<Message> blankMessage(int type, std::index_sequence<kIndex...> /*indices*/) {
    // The index is known only at run time, so the fold compares it with every alternative. The
    // twelve messages have 0 to 11; a type of 12 or -1 matches none and leaves this empty.
    std::optional<Message> message;
    ((type == static_cast<int>(kIndex) ? void(message.emplace(std::in_place_index<kIndex>)) : void()), ...);
    return message;
}

}  // namespace

std::string encode(Message message) {
    Writer body;
    body.putLength(message.index());
    std::visit([&](auto& record) { body.put(record); }, message);
    Writer frame;
    // Putting the body as a text supplies the frame's length. A `LeaveRoom`, index 3 without
    // fields, becomes 0, 0, 0, 4, 0, 0, 0, 3.
    frame.put(body.bytes);
    return std::move(frame.bytes);
}

std::size_t decodeLength(std::string_view header) {
    std::uint32_t length = 0;
    // Without the cast, a byte of 0x80 or more could be sign-extended and overwrite the higher
    // bytes.
    for (const char byte : header.substr(0, kLengthBytes)) length = length << 8 | static_cast<unsigned char>(byte);
    return length;
}

std::optional<Message> decode(std::string_view body) {
    Reader reader(body);
    int type = 0;
    if (!reader.take(type)) return std::nullopt;
    auto message = blankMessage(type, std::make_index_sequence<std::variant_size_v<Message>>());
    const bool whole = message && std::visit([&](auto& record) { return reader.take(record); }, *message);
    // Left-over bytes refuse a message just as missing ones do.
    return whole && reader.atEnd() ? message : std::nullopt;
}

}  // namespace realtime::wire
