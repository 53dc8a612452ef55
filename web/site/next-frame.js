// What the main window shows changes when the browser next paints. Between two
// frames the program may change a label, a place or a picture many times (at the
// fastest speed a frame spans several actions); only the last change of each is
// ever seen, so only that one reaches the page.
export class NextFrame {
  constructor() {
    this.texts = new Map();
    this.styles = new Map();
    this.pictures = new Set();
    this.pending = false;
  }

  text(element, text) {
    this.texts.set(element, text);
    this.request();
  }

  // A length in CSS pixels: 'left' or 'width'.
  pixels(element, property, value) {
    let changes = this.styles.get(element);
    if (!changes) {
      changes = {};
      this.styles.set(element, changes);
    }
    changes[property] = value;
    this.request();
  }

  // A picture control with a new picture, shown by its show().
  picture(view) {
    this.pictures.add(view);
    this.request();
  }

  request() {
    if (this.pending) return;
    this.pending = true;
    requestAnimationFrame(() => this.show());
  }

  show() {
    this.pending = false;
    for (const [element, text] of this.texts) {
      // The label's one text node keeps its place in the layout; a new one would be laid out afresh.
      const node = element.firstChild;
      if (node !== null && node.nodeType === Node.TEXT_NODE && node.nextSibling === null) {
        node.data = text;
      } else {
        element.textContent = text;
      }
    }
    for (const [element, changes] of this.styles) {
      for (const [property, value] of Object.entries(changes)) element.style[property] = `${value}px`;
    }
    for (const view of this.pictures) view.show();
    this.texts.clear();
    this.styles.clear();
    this.pictures.clear();
  }
}
