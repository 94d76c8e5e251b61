#pragma once

#include "Pasteboard.h"

namespace velmora {

// The pasteboard as the desktop's clipboard (QClipboard). Needs a QGuiApplication.
class ClipboardPasteboard final : public Pasteboard {
public:
    void setPlainText(const QString &text) override;
    QString plainText() override;
};

} // namespace velmora
