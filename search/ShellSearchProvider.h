#pragma once
// GNOME Shell's search provider interface, org.gnome.Shell.SearchProvider2, on the answers of the
// search service. A result's id names its answer; its meta holds the answer's title as "name",
// its description as "description", the sentence it copies as "clipboardText", and the program's
// icon.

#include "search/SearchService.h"

#include <QDBusAbstractAdaptor>
#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace menzar {

class TShellSearchProvider : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    TShellSearchProvider(QObject* object, TSearchService& service);

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    // The query is read afresh: the previous results say nothing about the new terms' number.
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    // Metas of the ids that name an answer; other ids are left out.
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    // Copies the result's sentence. A copy no clipboard helper can take is only logged: the
    // interface has no answer for it, and newer shells copy the meta's clipboardText themselves.
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    // Opens the window with Find applied to the terms.
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    TSearchService& service_;
};

} // namespace menzar
