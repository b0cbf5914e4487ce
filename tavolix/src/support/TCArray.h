#pragma once
// TCArray<T>: the library's growable array (parameter store, registry, callback and socket lists).
// A thin layer over std::vector that adds position-based insert/remove and the growth rule: capacity
// grows by the explicit step when one is set, otherwise by count/8 clamped to 4..1024 entries.
//   TCArray<PARAM> a; a.Add(p); a.RemoveAt(0);
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace tavolix {

template <class T>
class TCArray {
 public:
  int GetSize() const { return static_cast<int>(m_Items.size()); }
  bool IsEmpty() const { return m_Items.empty(); }

  // A growth step of 0 restores the automatic rule.
  void SetGrowBy(int step) { m_GrowBy = step > 0 ? step : 0; }

  // Appends and returns the new element's position.
  int Add(T item) {
    Reserve();
    m_Items.push_back(std::move(item));
    return GetSize() - 1;
  }
  // Positions outside 0..GetSize() append.
  void InsertAt(int index, T item) {
    Reserve();
    if (index < 0 || index > GetSize()) index = GetSize();
    m_Items.insert(m_Items.begin() + index, std::move(item));
  }
  // Removes one element and closes the gap; positions outside the array change nothing.
  void RemoveAt(int index) {
    if (index >= 0 && index < GetSize()) m_Items.erase(m_Items.begin() + index);
  }
  void RemoveAll() { m_Items.clear(); }

  T &operator[](int index) { return m_Items[static_cast<size_t>(index)]; }
  const T &operator[](int index) const { return m_Items[static_cast<size_t>(index)]; }

  auto begin() { return m_Items.begin(); }
  auto end() { return m_Items.end(); }
  auto begin() const { return m_Items.begin(); }
  auto end() const { return m_Items.end(); }

  size_t Capacity() const { return m_Items.capacity(); }

 private:
  void Reserve() {
    if (m_Items.size() < m_Items.capacity()) return;
    const int count = GetSize();
    const int step = m_GrowBy > 0 ? m_GrowBy : std::clamp(count / 8, 4, 1024);
    m_Items.reserve(static_cast<size_t>(count) + static_cast<size_t>(step));
  }

  std::vector<T> m_Items;
  int m_GrowBy = 0;
};

}  // namespace tavolix
