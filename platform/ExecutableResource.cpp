/*
 * Keeps resources in one process-wide map keyed by upper-cased name and type. A lookup hands out a
 * pointer into the stored byte array, not a copy.
 */
#include "platform/ExecutableResource.h"

#include <map>
#include <utility>

namespace {
using Key = std::pair<QString, QString>;

// A node-based map, so the bytes of one entry never move when others are added.
std::map<Key, QByteArray>& table()
{
    // Built on first use, so it exists even for a registration made during static initialisation.
    static std::map<Key, QByteArray> entries;
    return entries;
}

Key keyOf(const QString& name, const QString& type)
{
    return {name.toUpper(), type.toUpper()};
}
}

std::optional<ExecutableResource> findExecutableResource(const QString& name, const QString& type)
{
    const auto found = table().find(keyOf(name, type));
    // An empty optional means not registered; a registered empty resource comes back with size 0.
    if (found == table().end())
        return std::nullopt;
    return ExecutableResource{found->second.constData(), int(found->second.size())};
}

void registerExecutableResource(const QString& name, const QString& type, const QByteArray& bytes)
{
    table()[keyOf(name, type)] = bytes;
}

void clearExecutableResources()
{
    table().clear();
}
