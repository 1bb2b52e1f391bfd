#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

class WordList;

// Words plus one tick bit per row. Flat storage keeps filling ten columns of
// many thousand rows cheap, which QListWidgetItem per row is not.
class ColorCheckListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ColorCheckListModel(QObject* parent = nullptr);

    int count() const { return int(m_words.size()); }
    const QString& word(int row) const { return m_words.at(row); }
    bool isChecked(int row) const { return m_ticks.at(std::size_t(row)) != 0; }
    void setChecked(int row, bool checked);
    void toggle(int row) { setChecked(row, !isChecked(row)); }
    void uncheckAll();

    void clear();
    // New rows come unticked.
    void appendWords(const WordList& words);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList m_words;
    std::vector<char> m_ticks;
};
