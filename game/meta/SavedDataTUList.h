/*
 * Fixes the toolkit's generic transaction list to the game's amounts.
 */
#pragma once
#include "game/meta/SavedDataTU.h"
#include "toolkit/inventory/TransactionUnitList.h"

class SavedDataTUList : public Kesta::Toolkit::Inventory::TransactionUnitList<SavedDataTU> {};
