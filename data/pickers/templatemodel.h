#pragma once

#include "data/tasks/treelistmodel.h"

#include <QStringList>

// The built-in project templates of the current template language, read
// once from that language's Templates.plist.
class TemplateModel : public TreeListModel
{
    Q_OBJECT

public:
    enum Roles { TitleRole = Qt::UserRole + 1, UidRole, CommentRole, ImageRole, TemplateRole };
    enum Column { TitleColumn, UidColumn, CommentColumn, ImageColumn, TemplateColumn };

    explicit TemplateModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The five texts (title, uid, comment, image, template) of each entry of
    // a template list, in document order; false for a list that is not one.
    static bool entriesFromPlist(const QString &text, QVector<QStringList> *entries);

signals:
    void templateListDidReload();

private:
    void fill();
};
