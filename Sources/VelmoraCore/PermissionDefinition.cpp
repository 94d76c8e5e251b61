#include "PermissionDefinition.h"

#include "ConfigRecordFields.h"
#include "L10n.h"
#include "PresetStore.h"
#include "RecordHashing.h"
#include "TextOverrideRule.h"

namespace velmora {

namespace {

using Source = TextOverrideRule::Source;

const ConfigRecordField<PermissionDefinition> jsonFields[] = {
    {"id", &PermissionDefinition::id},
    {"title", &PermissionDefinition::title},
    {"englishTitle", &PermissionDefinition::englishTitle},
    {"anchor", &PermissionDefinition::anchor},
    {"dragSupported", &PermissionDefinition::dragSupported},
    {"symbol", &PermissionDefinition::symbol},
    {"why", &PermissionDefinition::why},
    {"tip", &PermissionDefinition::tip},
    {"triggerHint", &PermissionDefinition::triggerHint},
    {"triggerPrompt", &PermissionDefinition::triggerPrompt},
    {"systemNameNote", &PermissionDefinition::systemNameNote},
};

QString textKey(const QString &id, const char *field)
{
    return QStringLiteral("permission.") + id + u'.' + QLatin1String(field);
}

std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    if (text) {
        QString trimmed = text->trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return std::nullopt;
}

using OptionalTextRule = Source (*)(const std::optional<QString> &configured,
                                   const std::optional<std::optional<QString>> &builtIn);
using OptionalField = std::optional<QString> PermissionDefinition::*;
using RequiredField = QString PermissionDefinition::*;

// Where a required text of `definition` comes from, judged against the built-in definition.
Source sourceOf(const PermissionDefinition &definition, RequiredField field)
{
    const auto builtIn = PresetStore::bundledPermission(definition.id);
    return TextOverrideRule::forRequiredText(definition.*field,
                                             builtIn ? std::optional<QString>((*builtIn).*field) : std::nullopt);
}

Source sourceOf(const PermissionDefinition &definition, OptionalField field, OptionalTextRule rule)
{
    const auto builtIn = PresetStore::bundledPermission(definition.id);
    return rule(definition.*field, builtIn ? std::optional<std::optional<QString>>((*builtIn).*field) : std::nullopt);
}

QString localizedText(const PermissionDefinition &definition, RequiredField field, const char *keyField,
                      std::optional<AppLanguage> language)
{
    return TextOverrideRule::resolve(sourceOf(definition, field), definition.*field, textKey(definition.id, keyField),
                                     language);
}

std::optional<QString> localizedText(const PermissionDefinition &definition, OptionalField field,
                                     OptionalTextRule rule, const char *keyField, std::optional<AppLanguage> language)
{
    return TextOverrideRule::resolve(sourceOf(definition, field, rule), definition.*field,
                                     textKey(definition.id, keyField), language);
}

} // namespace

PermissionDefinition PermissionDefinition::fromJson(const QJsonValue &value, const QString &path)
{
    return ConfigRecordFields::read(value, path, jsonFields);
}

QJsonObject PermissionDefinition::toJson() const
{
    return ConfigRecordFields::write(*this, jsonFields);
}

QString PermissionDefinition::symbolName() const
{
    return symbol.value_or(QStringLiteral("lock.shield"));
}

QString PermissionDefinition::conciseEnglishTitle() const
{
    if (id == u"screenRecording")
        return QStringLiteral("Screen Recording");
    if (id == u"audioCapture")
        return QStringLiteral("System Audio");
    if (id == u"appleEvents")
        return QStringLiteral("Apple Events");
    return englishTitle.value_or(id);
}

QString PermissionDefinition::effectiveTriggerHint() const
{
    return nonBlank(triggerHint).value_or(tip);
}

std::optional<QString> PermissionDefinition::effectiveTriggerPrompt() const
{
    return nonBlank(triggerPrompt);
}

QString PermissionDefinition::localizedTitle(std::optional<AppLanguage> language) const
{
    return localizedText(*this, &PermissionDefinition::title, "title", language);
}

QString PermissionDefinition::localizedShortTitle(std::optional<AppLanguage> language) const
{
    // A title the user changed stands in for the short title too.
    if (sourceOf(*this, &PermissionDefinition::title) == Source::configured)
        return title;
    if (auto shortTitle = L10n::optional(textKey(id, "shortTitle"), language))
        return *shortTitle;
    return localizedTitle(language);
}

QString PermissionDefinition::localizedMatrixSubtitle(std::optional<AppLanguage> language) const
{
    const AppLanguage resolved = language.value_or(L10n::currentLanguage());
    const QString english = conciseEnglishTitle();
    if (resolved != AppLanguage::en
        && localizedShortTitle(resolved).compare(english, Qt::CaseInsensitive) != 0)
        return english;
    return L10n::optional(textKey(id, "subtitle"), resolved).value_or(english);
}

QString PermissionDefinition::localizedTip(std::optional<AppLanguage> language) const
{
    return localizedText(*this, &PermissionDefinition::tip, "tip", language);
}

QString PermissionDefinition::localizedEffectiveTriggerHint(std::optional<AppLanguage> language) const
{
    return nonBlank(localizedTriggerHint(language)).value_or(localizedTip(language));
}

QString PermissionDefinition::localizedSettingsSectionName(std::optional<AppLanguage> language) const
{
    if (auto sectionName = L10n::optional(textKey(id, "settingsSectionName"), language))
        return *sectionName;
    return localizedTitle(language);
}

std::optional<QString> PermissionDefinition::localizedWhy(std::optional<AppLanguage> language) const
{
    return localizedText(*this, &PermissionDefinition::why, &TextOverrideRule::forOptionalText, "why", language);
}

std::optional<QString> PermissionDefinition::localizedTriggerHint(std::optional<AppLanguage> language) const
{
    return localizedText(*this, &PermissionDefinition::triggerHint, &TextOverrideRule::forOptionalText, "triggerHint", language);
}

std::optional<QString> PermissionDefinition::localizedTriggerPrompt(std::optional<AppLanguage> language) const
{
    return localizedText(*this, &PermissionDefinition::triggerPrompt, &TextOverrideRule::forPresenceKeptText, "triggerPrompt", language);
}

std::optional<QString> PermissionDefinition::localizedEffectiveTriggerPrompt(std::optional<AppLanguage> language) const
{
    return nonBlank(localizedTriggerPrompt(language));
}

std::optional<QString> PermissionDefinition::localizedSystemNameNote(std::optional<AppLanguage> language) const
{
    return localizedText(*this, &PermissionDefinition::systemNameNote, &TextOverrideRule::forPresenceKeptText, "systemNameNote", language);
}

std::optional<QString> PermissionDefinition::localizedSystemNameShortNote(std::optional<AppLanguage> language) const
{
    // A changed, added or removed note is shown whole (or not at all).
    if (sourceOf(*this, &PermissionDefinition::systemNameNote, &TextOverrideRule::forPresenceKeptText)
        == Source::configured)
        return systemNameNote;
    if (auto shortNote = L10n::optional(textKey(id, "systemNameShortNote"), language))
        return shortNote;
    return localizedSystemNameNote(language);
}

size_t qHash(const PermissionDefinition &d, size_t seed)
{
    return RecordHashing::combine(seed, d.id, d.title, d.englishTitle, d.anchor, d.dragSupported, d.symbol, d.why,
                                  d.tip, d.triggerHint, d.triggerPrompt, d.systemNameNote);
}

} // namespace velmora
