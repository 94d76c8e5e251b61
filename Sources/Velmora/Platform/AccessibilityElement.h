#pragma once

#include <memory>

namespace velmora {

// An opaque handle to one element of another process's accessibility tree. A null handle names
// nothing and every attribute read of it fails. Handles are immutable values: copy them freely and
// pass them between threads; the implementation that made a handle is the only one that reads it.
class AccessibilityElement {
public:
    // What an implementation keeps behind a handle; read-only once the handle exists.
    class Node {
    public:
        virtual ~Node() = default;
    };

    AccessibilityElement() = default;
    explicit AccessibilityElement(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}

    bool isNull() const { return !m_node; }
    const Node *node() const { return m_node.get(); }

    // The same element, not an equal-looking one.
    bool operator==(const AccessibilityElement &other) const { return m_node == other.m_node; }

private:
    std::shared_ptr<const Node> m_node;
};

} // namespace velmora
