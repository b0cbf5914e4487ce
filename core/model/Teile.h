#pragma once
// The parts a circuit's document carries besides its blocks whose classes live in higher layers
// (the main table, the graphics windows): each created on first use, one per type, and destroyed
// with the circuit after its blocks. A part that must follow the circuit observes it.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace sim {

class TSchaltung;

class TTeil {
public:
    virtual ~TTeil() = default;
};

class TTeile {
public:
    explicit TTeile(TSchaltung& besitzer) : besitzer_(besitzer) {}
    TTeile(const TTeile&) = delete;
    TTeile& operator=(const TTeile&) = delete;

    // The part of type T; made with T(TSchaltung&) when it has such a constructor, else T().
    template <class T> T& Holen()
    {
        static_assert(std::is_base_of_v<TTeil, T>);
        const std::size_t id = Id<T>();
        if (id >= teile_.size()) teile_.resize(id + 1);
        auto& platz = teile_[id];
        if (!platz) {
            if constexpr (std::is_constructible_v<T, TSchaltung&>) platz = std::make_unique<T>(besitzer_);
            else platz = std::make_unique<T>();
        }
        return static_cast<T&>(*platz);
    }
    // The part of type T when it was made, else none.
    template <class T> T* Vorhanden() const
    {
        const std::size_t id = Id<T>();
        return id < teile_.size() ? static_cast<T*>(teile_[id].get()) : nullptr;
    }

private:
    // A small number per part type, handed out on the first use of the type.
    static std::size_t NeueId();
    template <class T> static std::size_t Id()
    {
        static const std::size_t id = NeueId();
        return id;
    }

    TSchaltung& besitzer_;
    std::vector<std::unique_ptr<TTeil>> teile_;
};

} // namespace sim
