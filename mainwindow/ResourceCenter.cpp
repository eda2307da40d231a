/*
 * Serves two kinds of read through one global object: raw bytes of resources in the executable,
 * and product details from a file's version block. The resource getters share one lookup and
 * differ in whether they hand out the bytes in place, a copy or re-encoded text. The version query
 * turns the block's first translation into a key for its strings and into a language name from the
 * shared table.
 */
#include "mainwindow/ResourceCenter.h"

#include "platform/ExecutableResource.h"
#include "platform/VersionBlock.h"

#include <QMap>

namespace {
// Defined before the global instance, so it is built before the instance
// fills it and released only after the instance has emptied it.
QMap<int, QString> languageNames;

ResourceCenter theResourceCenter;

// A number as the last four lowercase hex digits, as the string-table keys are written.
QString blockKeyPart(quint16 number)
{
    // Padding first and cutting after gives a fixed width: 1033 is hex 409, padded to "000409",
    // cut to "0409".
    return (QStringLiteral("000") + QString::number(number, 16)).right(4);
}

QString queryPath(const QString& blockKey, const char* field)
{
    return QStringLiteral("\\StringFileInfo\\") + blockKey + QLatin1Char('\\') + QLatin1String(field);
}
}

ResourceCenter& resourceCenter()
{
    return theResourceCenter;
}

ResourceCenter::ResourceCenter()
{
    languageNames.insert(2052, QStringLiteral("Simplified Chinese"));
    languageNames.insert(1033, QStringLiteral("U.S. English"));
}

ResourceCenter::~ResourceCenter()
{
    languageNames.clear();
}

const char* ResourceCenter::GetResourceFileBase(const QString& name, const QString& type, int& size) const
{
    const std::optional<ExecutableResource> resource = findExecutableResource(name, type);
    if (!resource)
        return nullptr;
    // Written before the check, so a caller also sees the size of an empty resource that yields
    // null.
    size = resource->size;
    if (size <= 0)
        return nullptr;
    return resource->data;
}

QByteArray ResourceCenter::GetResourceFile(const QString& name, const QString& type) const
{
    int size = -1;
    const char* data = GetResourceFileBase(name, type, size);
    QByteArray bytes;
    if (data)
        bytes.append(data, size);
    return bytes;
}

QByteArray ResourceCenter::GetXMLFile(const QString& name) const
{
    int size = -1;
    const char* data = GetResourceFileBase(name, QStringLiteral("CUSTOMIZEXML"), size);
    if (!data)
        return QByteArray();
    // The round trip through QString replaces malformed UTF-8 sequences, so the result can differ
    // from the stored bytes.
    return QString::fromUtf8(data, size).toUtf8();
}

std::unique_ptr<ApplicationInfo> ResourceCenter::GetApplicationInfo(const QString& path) const
{
    const std::optional<VersionBlock> block = versionBlockOf(path);
    // The empty list must be ruled out here, since constFirst() below needs an element.
    if (!block || block->translations().isEmpty())
        return nullptr;
    const VersionBlock::Translation first = block->translations().constFirst();
    // Language comes first, then code page: 1033 and 1200 give "040904b0".
    const QString blockKey = blockKeyPart(first.language) + blockKeyPart(first.codePage);

    auto info = std::make_unique<ApplicationInfo>();
    // A language missing from the table gives an empty name, not a failure.
    info->languageName = languageNames.value(first.language);
    info->productName = block->queryString(queryPath(blockKey, "ProductName")).value_or(QString());
    info->productVersion = block->queryString(queryPath(blockKey, "ProductVersion")).value_or(QString());
    return info;
}
