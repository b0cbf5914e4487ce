#pragma once
// A block element of the model file as the reader hands it to the block: its children by name.
// The persistence layer implements it over its XML parser; tests over a plain list.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class TGespeicherteKinder {
public:
    virtual ~TGespeicherteKinder() = default;
    virtual bool Hat(std::string_view name) const = 0;
    // The text of the first child of that name, entity references resolved; "" when absent.
    virtual std::string Text(std::string_view name) const = 0;
    // The texts of every child of that name, in file order (table rows, bar classes).
    virtual std::vector<std::string> Alle(std::string_view name) const = 0;
};

// A whole element of the model file: its name and attributes besides its children (graphics
// windows and the field settings read themselves from one).
class TGespeichertesElement : public TGespeicherteKinder {
public:
    virtual std::string Name() const = 0;
    virtual bool HatAttribut(std::string_view name) const = 0;
    // The attribute's value, entity references resolved; "" when absent.
    virtual std::string Attribut(std::string_view name) const = 0;
    // Every child element, in file order.
    virtual std::vector<std::unique_ptr<TGespeichertesElement>> Elemente() const = 0;
};

} // namespace sim
