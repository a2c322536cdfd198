// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The C++ exception runtime for the WebAssembly module. Debian's wasm32
// libc++abi is built without exceptions, but the plotter reports every
// failure by throwing; compiled with -fwasm-exceptions, a throw is the
// engine's own `throw` instruction and a catch a landing pad that asks the
// personality below which of its clauses takes the exception. What it needs
// is small: an exception object with a header, the landing-pad table
// (LSDA) read for the pad's entry, and the type test that libc++abi's own
// type_info classes already provide (can_catch), so that a catch of a base
// class takes a derived one. One thread, one module: no locks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

namespace __cxxabiv1 {

// The base libc++abi gives every type_info it makes, declared as it is
// there: the slots of its virtual table are what the call goes through.
class __shim_type_info : public std::type_info {
public:
    ~__shim_type_info() override;
    virtual void noop1() const;
    virtual void noop2() const;
    virtual bool can_catch(const __shim_type_info *thrown, void *&adjusted) const = 0;
};

} // namespace __cxxabiv1

namespace {

using Shim = __cxxabiv1::__shim_type_info;
// In WebAssembly a destructor returns its object.
using Destructor = void *(*)(void *);

struct UnwindHeader {
    std::uint64_t exceptionClass;
};

struct Header {
    const std::type_info *type;
    Destructor destroy;
    Header *nextCaught;
    // Catches now running on it; negative once rethrown from them.
    int handlers;
    void *adjusted;
    UnwindHeader unwind;
};

constexpr std::size_t headerSize = (sizeof(Header) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
constexpr std::uint64_t ourClass = 0x434c4e47432b2b00; // "CLNGC++\0"

Header *caught = nullptr;

Header *headerOfObject(void *object)
{
    return reinterpret_cast<Header *>(static_cast<char *>(object) - headerSize);
}

void *objectOf(Header *header)
{
    return reinterpret_cast<char *>(header) + headerSize;
}

Header *headerOfUnwind(void *unwind)
{
    return reinterpret_cast<Header *>(static_cast<char *>(unwind) - offsetof(Header, unwind));
}

[[noreturn]] void raise(Header *header)
{
    __builtin_wasm_throw(0, &header->unwind);
}

std::uintptr_t readUleb(const std::uint8_t *&p)
{
    std::uintptr_t value = 0;
    unsigned shift = 0;
    std::uint8_t byte;
    do {
        byte = *p++;
        value |= std::uintptr_t(byte & 0x7f) << shift;
        shift += 7;
    } while (byte & 0x80);
    return value;
}

std::intptr_t readSleb(const std::uint8_t *&p)
{
    std::uintptr_t value = 0;
    unsigned shift = 0;
    std::uint8_t byte;
    do {
        byte = *p++;
        value |= std::uintptr_t(byte & 0x7f) << shift;
        shift += 7;
    } while (byte & 0x80);
    if (shift < 8 * sizeof value && (byte & 0x40))
        value |= ~std::uintptr_t{0} << shift;
    return std::intptr_t(value);
}

// DWARF's pointer encodings, as far as a wasm32 table uses them.
constexpr std::uint8_t omit = 0xff, absptr = 0x00, uleb128 = 0x01, udata2 = 0x02, udata4 = 0x03, udata8 = 0x04,
                       sleb128 = 0x09, sdata2 = 0x0a, sdata4 = 0x0b, sdata8 = 0x0c, pcrel = 0x10, indirect = 0x80;

std::uintptr_t readEncoded(const std::uint8_t *&p, std::uint8_t encoding)
{
    if (encoding == omit)
        return 0;
    const std::uint8_t *const start = p;
    std::uintptr_t value = 0;
    switch (encoding & 0x0f) {
    case absptr:
    case udata4:
    case sdata4: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        p += 4;
        value = v;
        break;
    }
    case uleb128:
        value = readUleb(p);
        break;
    case sleb128:
        value = std::uintptr_t(readSleb(p));
        break;
    case udata2:
    case sdata2: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        p += 2;
        value = (encoding & 0x0f) == sdata2 ? std::uintptr_t(std::int16_t(v)) : v;
        break;
    }
    case udata8:
    case sdata8: {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        p += 8;
        value = std::uintptr_t(v);
        break;
    }
    default:
        std::abort();
    }
    if (value && (encoding & 0x70) == pcrel)
        value += reinterpret_cast<std::uintptr_t>(start);
    if (value && (encoding & indirect))
        value = *reinterpret_cast<const std::uintptr_t *>(value);
    return value;
}

std::size_t encodedSize(std::uint8_t encoding)
{
    switch (encoding & 0x0f) {
    case udata2:
    case sdata2:
        return 2;
    case udata8:
    case sdata8:
        return 8;
    default:
        return 4;
    }
}

// The catch clause of this landing pad that takes the exception: its type
// index (the selector the pad compares), 0 for none.
std::uintptr_t selectorFor(Header *header, std::uintptr_t pad, const std::uint8_t *lsda)
{
    if (!lsda)
        return 0;
    const std::uint8_t *p = lsda;
    const std::uint8_t startEncoding = *p++;
    if (startEncoding != omit)
        readEncoded(p, startEncoding);
    const std::uint8_t typeEncoding = *p++;
    const std::uint8_t *types = nullptr;
    if (typeEncoding != omit) {
        const std::uintptr_t offset = readUleb(p);
        types = p + offset;
    }
    ++p; // the call sites' encoding: always ULEB128 pairs here
    const std::uintptr_t length = readUleb(p);
    const std::uint8_t *site = p;
    const std::uint8_t *const actions = p + length;
    // One entry per landing pad, in the order of their indices.
    std::uintptr_t action = 0;
    bool found = false;
    for (std::uintptr_t index = 0; site < actions; ++index) {
        readUleb(site);
        const std::uintptr_t entry = readUleb(site);
        if (index == pad) {
            action = entry;
            found = true;
            break;
        }
    }
    if (!found || action == 0)
        return 0;
    const std::uint8_t *record = actions + (action - 1);
    for (;;) {
        const std::intptr_t typeIndex = readSleb(record);
        if (typeIndex > 0 && types) {
            const std::uint8_t *at = types - std::uintptr_t(typeIndex) * encodedSize(typeEncoding);
            const auto *catchType = reinterpret_cast<const Shim *>(readEncoded(at, typeEncoding));
            void *adjusted = objectOf(header);
            if (!catchType ||
                (header->unwind.exceptionClass == ourClass && header->type &&
                 catchType->can_catch(static_cast<const Shim *>(header->type), adjusted))) {
                header->adjusted = adjusted;
                return std::uintptr_t(typeIndex);
            }
        }
        const std::uint8_t *next = record;
        const std::intptr_t offset = readSleb(next);
        if (offset == 0)
            return 0;
        record += offset;
    }
}

} // namespace

// What each landing pad fills in before it asks the personality, and the
// answer it reads back.
struct LandingPadContext {
    std::uintptr_t padIndex;
    std::uintptr_t lsda;
    std::uintptr_t selector;
};

extern "C" {

thread_local LandingPadContext __wasm_lpad_context;

int _Unwind_CallPersonality(void *unwind)
{
    __wasm_lpad_context.selector = selectorFor(
        headerOfUnwind(unwind), __wasm_lpad_context.padIndex,
        reinterpret_cast<const std::uint8_t *>(__wasm_lpad_context.lsda));
    // _URC_HANDLER_FOUND or _URC_CONTINUE_UNWIND; the pad reads the selector.
    return __wasm_lpad_context.selector ? 6 : 8;
}

void *__cxa_allocate_exception(std::size_t size) noexcept
{
    void *block = std::aligned_alloc(alignof(std::max_align_t),
                                     (headerSize + size + alignof(std::max_align_t) - 1) &
                                         ~(alignof(std::max_align_t) - 1));
    if (!block)
        std::terminate();
    std::memset(block, 0, headerSize);
    return static_cast<char *>(block) + headerSize;
}

void __cxa_free_exception(void *object) noexcept
{
    std::free(headerOfObject(object));
}

[[noreturn]] void __cxa_throw(void *object, std::type_info *type, Destructor destroy)
{
    Header *const header = headerOfObject(object);
    header->type = type;
    header->destroy = destroy;
    header->handlers = 0;
    header->adjusted = object;
    header->unwind.exceptionClass = ourClass;
    raise(header);
}

void *__cxa_get_exception_ptr(void *unwind) noexcept
{
    return headerOfUnwind(unwind)->adjusted;
}

void *__cxa_begin_catch(void *unwind) noexcept
{
    Header *const header = headerOfUnwind(unwind);
    header->handlers = header->handlers < 0 ? -header->handlers + 1 : header->handlers + 1;
    if (header != caught) {
        header->nextCaught = caught;
        caught = header;
    }
    return header->adjusted;
}

void __cxa_end_catch()
{
    Header *const header = caught;
    if (!header)
        return;
    if (header->handlers < 0) {
        // Rethrown: it lives on in the next catch.
        if (++header->handlers == 0)
            caught = header->nextCaught;
        return;
    }
    if (--header->handlers == 0) {
        caught = header->nextCaught;
        if (header->destroy)
            header->destroy(objectOf(header));
        std::free(header);
    }
}

[[noreturn]] void __cxa_rethrow()
{
    Header *const header = caught;
    if (!header)
        std::terminate();
    header->handlers = -header->handlers;
    raise(header);
}

} // extern "C"
