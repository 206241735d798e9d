/*
 * Passes the shell's calls on to the search service, with ids as the link between them. A search
 * returns ids only; the shell hands them back for metas or activation, and the service looks each
 * up again. No results are kept here between calls.
 */
#include "search/ShellSearchProvider.h"

#include "search/Complaint.h"

namespace menzar {

// The base class makes the object the adaptor's parent, so the object deletes it and main needs no
// pointer to it.
TShellSearchProvider::TShellSearchProvider(QObject* object, TSearchService& service)
    : QDBusAbstractAdaptor(object), service_(service) {}

QStringList TShellSearchProvider::GetInitialResultSet(const QStringList& terms) {
    QStringList ids;
    for (const TSearchAnswer& answer : service_.Answers(terms))
        ids.append(Text(answer.Id));
    return ids;
}

QStringList TShellSearchProvider::GetSubsearchResultSet(const QStringList&,
                                                        const QStringList& terms) {
    return GetInitialResultSet(terms);
}

QList<QVariantMap> TShellSearchProvider::GetResultMetas(const QStringList& identifiers) {
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        if (const std::optional<TSearchAnswer> answer = service_.AnswerWithId(id))
            metas.append({{QStringLiteral("id"), id},
                          {QStringLiteral("name"), Text(answer->Title)},
                          {QStringLiteral("description"), Text(answer->Description)},
                          {QStringLiteral("clipboardText"), Text(answer->Sentence)},
                          {QStringLiteral("gicon"), ProgramIcon}});
    }
    return metas;
}

void TShellSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    try {
        service_.Copy(identifier);
    } catch (const ECopyError& error) {
        // Caught here so that no exception leaves a slot that QtDBus has called.
        Complain(error.Message());
    }
}

void TShellSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    service_.Launch(terms);
}

} // namespace menzar
