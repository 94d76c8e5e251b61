#pragma once

#include "AppLanguage.h"

#include <QString>
#include <QStringList>

namespace velmora {

// A text of a card as a string-table key and its arguments (already texts), so that the card's
// derived state compares by what it says, not by one language's wording.
struct CardText {
    QString key;
    QStringList args;

    bool isEmpty() const { return key.isEmpty(); }
    QString resolved(AppLanguage language) const;

    bool operator==(const CardText &) const = default;
};

} // namespace velmora
