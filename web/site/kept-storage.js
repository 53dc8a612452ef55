// The browser's storage of the kept champions: their text under one key, the
// player's choice to keep nothing under another, and a text that did not read
// moved under a key of its own, never deleted. Storage the browser refuses
// (turned off, full) reads as empty and keeps nothing.
const kChampionsKey = 'valdrim.champions';
const kKeepingKey = 'valdrim.keep-winners';

export class KeptStorage {
  constructor(storage) {
    this.storage = storage;
  }

  champions() {
    return this.attempt(() => this.storage.getItem(kChampionsKey), null);
  }

  storeChampions(text) {
    this.attempt(() => this.storage.setItem(kChampionsKey, text));
  }

  // The copy is written before the original goes.
  setAside(key) {
    this.attempt(() => {
      const text = this.storage.getItem(kChampionsKey);
      if (text === null) return;
      this.storage.setItem(key, text);
      this.storage.removeItem(kChampionsKey);
    });
  }

  keepingOn() {
    return this.attempt(() => this.storage.getItem(kKeepingKey) !== 'off', true);
  }

  setKeeping(on) {
    this.attempt(() => (on ? this.storage.removeItem(kKeepingKey) : this.storage.setItem(kKeepingKey, 'off')));
  }

  attempt(use, otherwise) {
    try {
      return use();
    } catch {
      return otherwise;
    }
  }
}
