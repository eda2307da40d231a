#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// What the version block of a file says about the product.
struct ApplicationInfo
{
    QString productVersion; // "ProductVersion", empty when absent
    QString productName;    // "ProductName", empty when absent
    QString languageName;   // name of the first translation's language, empty when unknown
};

// Reads the executable's raw resources and a file's version block. One
// global instance exists (resourceCenter()); it fills the language-name
// table when it is built and empties it when it is destroyed.
class ResourceCenter
{
public:
    ResourceCenter();
    ~ResourceCenter();
    ResourceCenter(const ResourceCenter&) = delete;
    ResourceCenter& operator=(const ResourceCenter&) = delete;

    // The resource's bytes, valid for the life of the process, or null. size
    // is set once the resource is found (also when it is empty) and left as
    // it was when it is not.
    const char* GetResourceFileBase(const QString& name, const QString& type, int& size) const;
    // The resource's bytes; empty when there is none.
    QByteArray GetResourceFile(const QString& name, const QString& type) const;
    // The "CUSTOMIZEXML" resource of that name as UTF-8 text; empty when there is none.
    QByteArray GetXMLFile(const QString& name) const;
    // The version block of the file at path, or null when the file has none
    // or it lists no translation.
    std::unique_ptr<ApplicationInfo> GetApplicationInfo(const QString& path) const;
};

// The one global instance, built during static initialisation.
ResourceCenter& resourceCenter();
