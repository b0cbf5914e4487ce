#pragma once
// The controls of a record block: the table file's name, the ".." button of the record table
// window, the list of records and the field list (names and values of the selected record).

namespace simapp {

// Enters the maker for blocks of type 23.
void RecordBlockInhaltEintragen();

} // namespace simapp
