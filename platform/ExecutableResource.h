#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One raw resource of the executable, as the Windows resource section holds
// them. The bytes stay valid until the entry is replaced or cleared; the
// program never does either, so for it they live as long as the process.
struct ExecutableResource
{
    const char* data = nullptr;
    int size = 0;
};

// The resource of that name and type, or nothing. Names and types compare
// without regard to case, as the resource section's do. The program itself
// carries no raw resources; tests register their own.
std::optional<ExecutableResource> findExecutableResource(const QString& name, const QString& type);
void registerExecutableResource(const QString& name, const QString& type, const QByteArray& bytes);
void clearExecutableResources();
