#include "rewardpictures.h"

#include "core/picturefolder.h"

#include <QRandomGenerator>

void RewardPictures::scan(const QString &folder)
{
    try {
        m_paths = PictureFolder::scan(folder, folder);
    } catch (...) {
        m_paths.clear();
    }
}

QString RewardPictures::pick() const
{
    if (m_paths.isEmpty()) {
        return QString();
    }
    return m_paths.at(qsizetype(QRandomGenerator::global()->bounded(quint32(m_paths.size()))));
}
