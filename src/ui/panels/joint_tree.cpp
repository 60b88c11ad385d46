/*
 * Builds and reads the panel-and-joint tree shared by both joint windows. FillJointTree rebuilds
 * the tree and stores each node's key in its user role, and MarkJointTreeNode finds nodes by that
 * key. ReadJointTreeNode, by contrast, parses the node's visible text.
 */
#include "ui/panels/joint_tree.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <vector>

#include "core/numbers/numbers.h"

namespace kv {
namespace {

constexpr int kKeyRole = Qt::UserRole;

QString numberText(int n) { return QString::fromStdString(formatSignedInt(n)); }

void setBold(QTreeWidgetItem* item, bool bold) {
  QFont f = item->font(0);
  f.setBold(bold);
  item->setFont(0, f);
}

}  // namespace

QString PanelNodeKey(int panel) { return "TreeView_Panel" + numberText(panel); }
QString JointNodeKey(int joint) { return "TreeView_Joint" + numberText(joint); }

void FillJointTree(QTreeWidget* tree, const Design& d) {
  tree->clear();
  auto* root = new QTreeWidgetItem(tree, QStringList{"Panels"});
  root->setData(0, kKeyRole, "r");
  // Slot 0 stays empty so panel p sits at panels[p].
  std::vector<QTreeWidgetItem*> panels{nullptr};
  for (int p = 1; p <= d.panelCount(); ++p) {
    auto* item = new QTreeWidgetItem(root, QStringList{"Panel" + numberText(p)});
    item->setData(0, kKeyRole, PanelNodeKey(p));
    panels.push_back(item);
  }
  for (int j = 1; j <= d.jointCount(); ++j) {
    // Joints are indexed from 1 in `puzzleJoints`, matching j.
    const int p = d.puzzleJoints[static_cast<std::size_t>(j)].panel;
    QTreeWidgetItem* parent =
        p >= 1 && p < static_cast<int>(panels.size()) ? panels[static_cast<std::size_t>(p)] : root;
    auto* item = new QTreeWidgetItem(parent, QStringList{"Joint" + numberText(j)});
    item->setData(0, kKeyRole, JointNodeKey(j));
  }
  tree->expandAll();
}

void MarkJointTreeNode(QTreeWidget* tree, const QString& key) {
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    // An empty key matches nothing; with duplicate keys each match turns bold and the last one
    // becomes current.
    const bool marked = !key.isEmpty() && (*it)->data(0, kKeyRole).toString() == key;
    setBold(*it, marked);
    if (marked) tree->setCurrentItem(*it);
  }
}

JointTreeNode ReadJointTreeNode(const QTreeWidgetItem* item) {
  JointTreeNode n;
  if (!item) return n;
  const QString text = item->text(0);
  // The root's text "Panels" has no blank after "Panel", so it counts as neither.
  n.panel = text.contains("Panel ");
  n.joint = !n.panel && text.contains("Joint ");
  // Takes the field after the first blank; text that is not a number gives 0.
  n.number = text.section(' ', 1, 1).toInt();
  return n;
}

}  // namespace kv
