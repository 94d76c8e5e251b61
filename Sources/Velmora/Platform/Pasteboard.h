#pragma once

#include <QString>

namespace velmora {

// The general pasteboard, plain text only. Main thread only.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // Replaces the whole pasteboard with the text.
    virtual void setPlainText(const QString &text) = 0;
    // The pasteboard's plain text; empty when it holds none.
    virtual QString plainText() = 0;
};

} // namespace velmora
