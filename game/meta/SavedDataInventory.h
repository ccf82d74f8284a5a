/*
 * Fixes the toolkit's generic inventory to the game's item type.
 */
#pragma once
#include "game/meta/SavedDataTUType.h"
#include "toolkit/inventory/Inventory.h"

class SavedDataInventory : public Kesta::Toolkit::Inventory::Inventory<SavedDataTUType> {};
