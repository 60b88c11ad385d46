// The tree of panels and their puzzle joints that both joint windows show:
// the root "Panels", a node per panel ("Panel 1", key "TreeView_Panel 1")
// and under each the node of every joint on it ("Joint 3", key
// "TreeView_Joint 3"), every number written with its sign place.
#pragma once

#include <QString>

#include "core/model/hull_model.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

// "TreeView_Panel 2", "TreeView_Joint 3".
QString PanelNodeKey(int panel);
QString JointNodeKey(int joint);

// Empties the tree and fills it from the design, every node expanded and
// plain. A joint on a panel the design does not have hangs from the root.
void FillJointTree(QTreeWidget* tree, const Design& d);

// Every node plain, then the node with this key (if any) bold and current.
void MarkJointTreeNode(QTreeWidget* tree, const QString& key);

// What a clicked node names: its word ("Panel", "Joint" or anything else)
// and the whole number after its first blank.
struct JointTreeNode {
  bool panel = false;
  bool joint = false;
  int number = 0;
};
JointTreeNode ReadJointTreeNode(const QTreeWidgetItem* item);

}  // namespace kv
