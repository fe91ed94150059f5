#include "dataimport/eventrecordblock.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace chronark {
namespace {

// The records of a block's first room, and the most a room grows to: a room stays below
// the size for which the heap maps new memory of its own.
constexpr std::size_t FIRST_ROOM_RECORDS = 32;
constexpr std::size_t MOST_ROOM_RECORDS = 256;
// A record with the counts and allocator that come with it.
constexpr std::size_t RECORD_BYTES = sizeof(ImmutableEvent) + 4 * sizeof(void*);
constexpr std::size_t ROOM_ALIGNMENT = alignof(std::max_align_t);

}  // namespace

// One allocation of room for records, held by the block while it makes records there and
// by every record made there; the last holder gives it back.
struct EventRecordBlock::Room {
    static Room* make(std::size_t bytes) {
        void* memory = ::operator new(HEADER + bytes);
        return new (memory) Room(bytes);
    }

    // The bytes for a record's allocation, taking a hold; nothing when the room is full,
    // which it stays.
    void* take(std::size_t bytes, std::size_t alignment) {
        void* at = next;
        std::size_t space = static_cast<std::size_t>(end - next);
        if (full || std::align(alignment, bytes, at, space) == nullptr) {
            full = true;
            return nullptr;
        }
        next = static_cast<std::byte*>(at) + bytes;
        hold();
        return at;
    }
    bool holds(const void* at) const { return at >= begin() && at < end; }
    void hold() { holders.fetch_add(1, std::memory_order_relaxed); }
    void release() {
        if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            this->~Room();
            ::operator delete(this);
        }
    }

    // Written by the thread that makes the records alone.
    bool full = false;

  private:
    static constexpr std::size_t HEADER =
        (sizeof(std::atomic<std::size_t>) + 3 * sizeof(void*) + ROOM_ALIGNMENT - 1) /
        ROOM_ALIGNMENT * ROOM_ALIGNMENT;

    explicit Room(std::size_t bytes) : next(begin()), end(next + bytes) {}
    const std::byte* begin() const { return reinterpret_cast<const std::byte*>(this) + HEADER; }
    std::byte* begin() { return reinterpret_cast<std::byte*>(this) + HEADER; }

    std::atomic<std::size_t> holders{1};
    std::byte* next;
    std::byte* end;
};

namespace {

// Gives a record its memory from a room, or from the heap when the room is full; either
// way the record holds the room until it goes.
template <class T>
class RoomAllocator {
  public:
    using value_type = T;
    using Room = EventRecordBlock::Room;

    explicit RoomAllocator(Room& room) : room_(&room) {}
    // Rebinding, as allocate_shared does.
    template <class U>
    RoomAllocator(const RoomAllocator<U>& other) : room_(&other.room()) {}

    T* allocate(std::size_t n) {
        if (void* at = room_->take(n * sizeof(T), alignof(T))) {
            return static_cast<T*>(at);
        }
        T* at = static_cast<T*>(::operator new(n * sizeof(T)));
        room_->hold();
        return at;
    }
    void deallocate(T* at, std::size_t /*count*/) {
        if (!room_->holds(at)) {
            ::operator delete(at);
        }
        room_->release();
    }

    Room& room() const { return *room_; }
    friend bool operator==(const RoomAllocator& a, const RoomAllocator& b) {
        return a.room_ == b.room_;
    }

  private:
    Room* room_;
};

}  // namespace

EventRecordBlock::~EventRecordBlock() {
    if (room_ != nullptr) {
        room_->release();
    }
}

std::shared_ptr<ImmutableEvent> EventRecordBlock::make() {
    return std::allocate_shared<ImmutableEvent>(RoomAllocator<ImmutableEvent>(room_for_next()));
}

EventRecordBlock::Room& EventRecordBlock::room_for_next() {
    if (room_ == nullptr || room_->full) {
        next_records_ = std::clamp(next_records_ * 2, FIRST_ROOM_RECORDS, MOST_ROOM_RECORDS);
        Room* room = Room::make(next_records_ * RECORD_BYTES);
        if (room_ != nullptr) {
            room_->release();
        }
        room_ = room;
    }
    return *room_;
}

}  // namespace chronark
