/*
 * Turns the argument list into options by looking up each word separately, then derives the
 * destination from the mode and from whether a selection and a pane were given.
 */
#include "LaunchOptions.h"

namespace velmora {

namespace {

// The value after the first occurrence of `option`; none when the option is absent or last.
std::optional<QString> valueAfter(const QStringList &arguments, const QString &option, bool *given = nullptr)
{
    const qsizetype index = arguments.indexOf(option);
    if (given)
        *given = index >= 0;
    // With "--pane" as the last argument, index + 1 equals the size, so there is no value to read.
    if (index < 0 || index + 1 >= arguments.size())
        return std::nullopt;
    return arguments.at(index + 1);
}

LaunchOptions::Destination destinationFor(const std::optional<QString> &mode, bool hasSelection, bool hasPane)
{
    using Destination = LaunchOptions::Destination;
    // Without a mode the selection wins over the pane: given both, the result is appGuide.
    if (!mode) {
        if (hasSelection)
            return Destination::appGuide;
        return hasPane ? Destination::permissionStage : Destination::unchanged;
    }
    if (*mode == QLatin1String("home"))
        return Destination::home;
    // A mode lacking its matching value falls back to the picker: "--mode apps" with only "--pane"
    // gives pickApp.
    if (*mode == QLatin1String("apps") || *mode == QLatin1String("byApp"))
        return hasSelection ? Destination::appGuide : Destination::pickApp;
    if (*mode == QLatin1String("permissions") || *mode == QLatin1String("byPermission"))
        return hasPane ? Destination::permissionStage : Destination::pickPermission;
    // An unrecognised mode leaves the destination unchanged, even when a selection or pane was
    // given.
    return Destination::unchanged;
}

} // namespace

LaunchOptions LaunchOptions::parse(const QStringList &arguments)
{
    LaunchOptions options;
    if (const auto code = valueAfter(arguments, QStringLiteral("--lang")))
        options.language = AppLanguage::parse(*code);
    options.paneID = valueAfter(arguments, QStringLiteral("--pane"));
    options.selectPath = valueAfter(arguments, QStringLiteral("--select"));
    const auto mode = valueAfter(arguments, QStringLiteral("--mode"));
    options.destination = destinationFor(mode, options.selectPath.has_value(), options.paneID.has_value());
    options.pinned = arguments.contains(QStringLiteral("--pinned"));
    return options;
}

} // namespace velmora
