// Prints the side-by-side table from the Google Benchmark JSON of the C++ run and the
// output of bench.js, and fails when add, subtract or multiply is less than 4 times faster
// than break_infinity.js, or the C++ compare takes more than 1.5 times the C++ loop comparing
// plain doubles (BM_FloorCompare).
'use strict';

const fs = require('fs');
const cpp = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const js = JSON.parse(fs.readFileSync(process.argv[3], 'utf8'));
const pairs = Number(process.argv[4]);
const targets = new Set(['BM_Add', 'BM_Subtract', 'BM_Multiply']);
const speedup = 4;
const floorShare = 1.5;

const rows = [];
let failed = false;
for (const run of cpp.benchmarks) {
  const name = run.name;
  if (!(name in js)) continue;
  const scale = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[run.time_unit];
  const cppNs = (run.real_time * scale) / pairs;
  const ratio = js[name] / cppNs;
  const target = targets.has(name);
  if (target && ratio < speedup) failed = true;
  rows.push({ name, cppNs, jsNs: js[name], ratio, target });
}

const pad = (text, width) => String(text).padEnd(width);
console.log(`${pad('operation', 22)}${pad('C++ ns/op', 12)}${pad('break_infinity ns/op', 22)}${pad('ratio', 9)}target`);
for (const r of rows) {
  const verdict = r.target ? (r.ratio >= speedup ? `>= ${speedup}x: met` : `>= ${speedup}x: MISSED`) : '-';
  console.log(
    `${pad(r.name.replace('BM_', ''), 22)}${pad(r.cppNs.toFixed(2), 12)}${pad(r.jsNs.toFixed(2), 22)}` +
      `${pad(r.ratio.toFixed(1) + 'x', 9)}${verdict}`,
  );
}
if ('Floor_Compare' in js) {
  console.log(`${pad('floor (plain pairs)', 22)}${pad('-', 12)}${pad(js.Floor_Compare.toFixed(2), 22)}` +
    `${pad('-', 9)}the least a loop of this shape costs in JavaScript here`);
}
const cppNs = (name) => {
  const run = cpp.benchmarks.find((b) => b.name === name);
  return run ? (run.real_time * { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[run.time_unit]) / pairs : NaN;
};
const compare = cppNs('BM_Compare');
const floor = cppNs('BM_FloorCompare');
const share = compare / floor;
if (!(share <= floorShare)) failed = true;
console.log(`C++ compare ${compare.toFixed(2)} ns against ${floor.toFixed(2)} ns comparing plain doubles in the same loop: ` +
  `${share.toFixed(2)}x (target <= ${floorShare}x: ${share <= floorShare ? 'met' : 'MISSED'})`);
process.exit(failed ? 1 : 0);
