// How the storage of a sparse array grows.
#pragma once

// Doubles up to 5 percent of the `total` positions and then adds 1 percent at a time, in multiples
// of 64. Never more than `total`, unless `need` is.
unsigned growSparseCapacity(unsigned need, unsigned current, unsigned total);

// 64 for 0.
unsigned roundUpTo64(unsigned n);

// a * b / c without wrapping; a result beyond 32 bits throws boost::numeric::positive_overflow.
unsigned mulDivChecked(unsigned a, unsigned b, unsigned c);
